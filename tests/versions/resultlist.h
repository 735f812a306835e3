#pragma once

#include "localization/catalogue.h"
#include "scripture/store/booktables.h"
#include "versions/versionbooks.h"
#include "versions/versionsearch.h"

#include <QStringList>

// The verses of a whole text that hold a word, as the versions window's search
// lists them: one verse a line, a right-to-left one under its reference.
// Reads the texts the build wrote into Resources/.
inline QString versionsResultList(int textId, const QString &word)
{
    const QString resources = QStringLiteral(VERSILO_RESOURCES);
    const VersionSearch::Corpus corpus =
        VersionSearch::corpusOf(textId, VersionSearch::booksOf(textId), resources, true);
    const QStringList codes =
        QString::fromLatin1(Titbits::versionBookCodesList).remove(QLatin1Char('/')).split(QLatin1Char('*'));
    const QStringList tags = txt::Titbits::booksTag(QStringLiteral("en")).remove(QLatin1Char('/')).split(QLatin1Char('*'));
    const QChar between = VersionSearch::rightToLeft(textId) ? QLatin1Char('\n') : QLatin1Char(' ');
    QStringList lines;
    for (const VersionSearch::Hit &hit : VersionSearch::search(corpus, word, codes, tags, false))
        lines << hit.head + between + hit.text;
    return lines.join(QLatin1Char('\n'));
}
