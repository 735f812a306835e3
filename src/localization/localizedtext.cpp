#include "localizedtext.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QMutex>
#include <QRegularExpression>
#include <QThread>
#include <QTranslator>

#include <memory>

namespace {

QString &pinnedSystemLanguage()
{
    static QString code;
    return code;
}

// One translator per language of the store, loaded on first use and kept for the
// run. A language without a compiled catalogue gets a null entry, so that it is
// not searched for again.
const QTranslator *translatorFor(const QString &lang)
{
    static QHash<QString, std::shared_ptr<QTranslator>> translators;
    auto it = translators.constFind(lang);
    if (it != translators.constEnd())
        return it->get();
    std::shared_ptr<QTranslator> translator;
    if (lang.size() == 2 && lang.front().isLower() && lang.back().isLower()) {
        auto candidate = std::make_shared<QTranslator>();
        if (candidate->load(QStringLiteral(":/i18n/versilo_%1.qm").arg(lang)))
            translator = candidate;
        // Loaded by the start-up build's thread, it outlives that thread.
        if (const QCoreApplication *app = QCoreApplication::instance(); app && app->thread() != QThread::currentThread())
            candidate->moveToThread(app->thread());
    }
    translators.insert(lang, translator);
    return translator.get();
}

QString lookup(const char *key, const QString &lang, bool *found)
{
    // The store is built on a thread of its own while the interface reads
    // its captions.
    static QMutex guard;
    const QMutexLocker locked(&guard);
    const QString code = lang.isEmpty() ? Localization::systemLanguage() : lang;
    const QTranslator *translator = translatorFor(code);
    // Id-based catalogues answer with an empty string for an unknown id.
    const QString value = translator ? translator->translate(nullptr, key) : QString();
    *found = !value.isEmpty();
    return value;
}

} // namespace

QString LocalizedText(const char *key, const char *englishDefault, const QString &lang)
{
    bool found = false;
    QString value = lookup(key, lang, &found);
    return found ? value : QString::fromUtf8(englishDefault);
}

namespace Localization {

QString systemLanguage()
{
    const QString &pinned = pinnedSystemLanguage();
    if (!pinned.isEmpty())
        return pinned;
    return QLocale::system().name().section(QLatin1Char('_'), 0, 0).toLower();
}

void setSystemLanguage(const QString &code)
{
    pinnedSystemLanguage() = code.toLower();
}

bool storeHas(const char *key, const QString &lang)
{
    bool found = false;
    lookup(key, lang, &found);
    return found;
}

QString plainCaption(const QString &caption)
{
    // A caption whose script has no letter for the key carries it in brackets
    // after the word, " (&F)": without its mark the bracket says nothing.
    static const QRegularExpression bracketed(QStringLiteral(" ?\\(&[^&]\\)"));
    if (const QRegularExpressionMatch match = bracketed.match(caption); match.hasMatch())
        return plainCaption(QString(caption).remove(match.capturedStart(), match.capturedLength()));
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&') && i + 1 < caption.size())
            ++i; // "&x" shows x, "&&" shows "&"
        out.append(caption.at(i));
    }
    return out;
}

} // namespace Localization
