#include "ancientversions.h"

#include "controls/appearance.h"
#include "mainwindow/pages/apparatus/apparatus.h"
#include "localization/language.h"
#include "settings/settings.h"
#include "typefaces/families.h"
#include "pagekit/textmarks.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {

void setAlignment(QTextCursor &cursor, Qt::Alignment alignment)
{
    QTextBlockFormat block;
    // Absolute, or a right-to-left paragraph would read "right" as its start.
    block.setAlignment(alignment | Qt::AlignAbsolute);
    cursor.mergeBlockFormat(block);
}

QString scriptFace(VersionScript script)
{
    switch (script) {
    case VersionScript::Hebrew:
        return Titbits::hebrewFontName;
    case VersionScript::Syriac:
        return Titbits::syriacScript == 0 ? Titbits::syriacWesternFontName : Titbits::syriacFontName;
    case VersionScript::Other:
        break;
    }
    return {};
}

// QTextCursor takes "\r\n" as one paragraph break; plain "\n" says the same
// without relying on it.
QString paragraphs(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

AncientVersions::AncientVersions(const VersionContext &context, VersionTexts &texts)
    : m_context(context), m_texts(texts)
{
}

VersionContext AncientVersions::contextFromSettings(const QString &labelBookName)
{
    VersionContext context;
    context.bangla = Titbits::banglaInUse();
    context.hebrewUnpointed = Titbits::hebrewUnpointed;
    context.versions = Titbits::pVersions;
    context.labelBookName = labelBookName;
    return context;
}

QString AncientVersions::bookOfShownVerse(const QString &shownLine)
{
    const qsizetype close = shownLine.indexOf(QLatin1Char(']'));
    if (!shownLine.startsWith(QLatin1Char('[')) || close < 0)
        return {};
    QStringList words = shownLine.mid(1, close - 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() < 2)
        return {};
    words.removeLast();
    return words.join(QLatin1Char(' '));
}

void AncientVersions::addGreekHebrew(const QString &reference, QTextEdit *area) const
{
    if (!area)
        return;
    for (const QString &verse : VersionLines::singleVerses(reference)) {
        const bool wasEmpty = area->document()->isEmpty();
        for (const VersionLine &line : VersionLines::underVerse(verse, m_context, m_texts))
            addLast(line, area, wasEmpty);
        QTextCursor cursor(area->document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(QStringLiteral("\n"), Apparatus::plainFormat(area));
        setAlignment(cursor, Qt::AlignLeft);
    }
}

void AncientVersions::addLast(const VersionLine &line, QTextEdit *area, bool areaWasEmpty) const
{
    const bool dark = Appearance::isDark(area);
    const QTextCharFormat plain = Apparatus::plainFormat(area);
    QTextCursor cursor(area->document());
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    setAlignment(cursor, line.rightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    if (line.rightToLeft)
        cursor.insertText(QString(QChar(0x200F)), plain);

    QTextCharFormat label = plain;
    label.setForeground(QColor(VersionColors::label(dark)));
    // Only the Bangla label that opens the pane is set in the Bangla face; the
    // later ones keep the area's.
    if (m_context.bangla && areaWasEmpty && line.original)
        label.setFontFamilies({Titbits::banglaFamily()});
    cursor.insertText(paragraphs(line.rightToLeft ? VersionLines::isolatedLabel(line.label) : line.label), label);

    QTextCharFormat verse = plain;
    verse.setForeground(QColor(VersionColors::verse(dark)));
    TextMarks::markAncientVersion(verse);
    if (const QString face = scriptFace(line.script); !face.isEmpty())
        verse.setFontFamilies({face});
    cursor.insertText(paragraphs(line.verse), verse);
    cursor.endEditBlock();
}
