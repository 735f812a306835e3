#pragma once

#include <QString>

// Every user-visible text is looked up by its key ("Class.kName") and a language
// code: "bn", "it", "en", or empty for the language of the running system. The
// English default travels with the constant; the Bangla and Italian values come
// from the translation store compiled from i18n/*.ts.
QString LocalizedText(const char *key, const char *englishDefault, const QString &lang);

namespace Localization {
// Two-letter code of the running system's language ("bn", "it", "de", ...).
QString systemLanguage();
// Start-up and tests may pin the system language; an empty code restores the
// one QLocale reports.
void setSystemLanguage(const QString &code);
// True when the translation store holds a value for key in lang (no fallback).
bool storeHas(const char *key, const QString &lang);
// A caption shown where no accelerator applies (a window title, a button that
// draws its own text): the accelerator marks go, a bracketed accelerator
// such as " (&F)" goes whole, and "&&" becomes "&".
QString plainCaption(const QString &caption);
} // namespace Localization

struct LocalizedConstant
{
    const char *key;
    const char *english;

    QString operator()(const QString &lang = QString()) const
    {
        return LocalizedText(key, english, lang);
    }
};
