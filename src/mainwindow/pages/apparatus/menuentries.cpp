/*
 * Decides what a pane's menu can offer for a selected word or verse row and builds the captions,
 * keys and dictionary address for it. The functions work only on the strings they are given plus
 * the catalogue and the store's verse conversion, and keep no state beyond a fixed book list.
 */
#include "menuentries.h"

#include "localization/catalogue.h"
#include "scripture/store/scripturestore.h"

#include <QStringList>

namespace MenuEntries {

bool isScriptWord(const QString &text, Script script)
{
    const QChar::Script wanted = script == Script::Greek ? QChar::Script_Greek : QChar::Script_Latin;
    bool letter = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char32_t c = text.at(i).isHighSurrogate() && i + 1 < text.size()
                               ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1))
                               : text.at(i).unicode();
        // A letter outside the basic plane takes two units of the string, so its second half is
        // stepped over.
        if (c > 0xFFFF)
            ++i;
        // Digits, blanks and punctuation are ignored, so "abc1" still counts as Latin, while one
        // letter of another script rejects the whole text.
        if (!QChar::isLetter(c))
            continue;
        if (QChar::script(c) != wanted)
            return false;
        letter = true;
    }
    return letter;
}

QString firstWord(const QString &selection)
{
    return selection.section(QLatin1Char(' '), 0, 0);
}

QUrl morphologyUrl(const QString &base, const QString &word, Script script)
{
    const QUrl root(base);
    // A base without a host, or with another scheme, yields an empty address.
    if (!root.isValid() || (root.scheme() != QLatin1String("http") && root.scheme() != QLatin1String("https"))
        || root.host().isEmpty())
        return {};
    // Only the scheme, host and port of the base survive. The word is percent-encoded so that an
    // "&" in it cannot start a new query field, and the finished bytes are parsed as already
    // encoded.
    QByteArray address = root.toEncoded(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment
                                        | QUrl::StripTrailingSlash);
    address += "/hopper/morph?l=" + QUrl::toPercentEncoding(word)
               + (script == Script::Latin ? "&la=latin" : "&la=greek");
    return QUrl::fromEncoded(address, QUrl::StrictMode);
}

bool isDeuterocanonical(const QString &bookTag)
{
    static const QStringList books = QStringLiteral("তোবিত,যুদিথ,১ মাকা,২ মাকা,প্রজ্ঞা,সিরা,বারুক").split(QLatin1Char(','));
    return books.contains(bookTag, Qt::CaseInsensitive);
}

QList<VersePage> versePages(const QString &rowText, const QString &verseKey, bool greekOnly,
                            const QString &language)
{
    const QString lookup = txt::mainWin::kLookupBibleHube(language);
    auto caption = [&](const QString &shown) { return shown + lookup; };
    auto page = [&](const QString &shown, const QString &key) {
        const bool enabled = !greekOnly && !isDeuterocanonical(key.section(QLatin1Char(','), 0, 0));
        return VersePage{caption(shown), key, enabled};
    };
    // Without a hyphen the row shows a single verse, and its own key serves as it is.
    if (!rowText.contains(QLatin1Char('-')))
        return {page(rowText, verseKey)};

    QString book;
    QString label;
    QString joint;
    if (rowText.contains(QLatin1Char(':'))) {
        book = rowText.section(QLatin1Char(':'), 0, 0);
        label = rowText.section(QLatin1Char(':'), 1, 1);
        joint = QStringLiteral(":");
    } else {
        // A book name may contain blanks, so only the last word is taken as the verse label and
        // the rest is joined again.
        QStringList words = rowText.split(QLatin1Char(' '));
        label = words.takeLast();
        book = words.join(QLatin1Char(' '));
        joint = QStringLiteral(" ");
    }
    // The key without its last field is shared by the row's verses. A row "যোহন ৩:১৬-১৭" gives the
    // book part "যোহন ৩" and two items, "যোহন ৩:১৬" and "যোহন ৩:১৭", each with its own verse put
    // after the stem.
    const QString keyStem = verseKey.section(QLatin1Char(','), 0, -2);
    QList<VersePage> pages;
    for (const QString &verse : label.split(QLatin1Char('-')))
        pages.append(page(book + joint + verse, keyStem + QLatin1Char(',') + ScriptureStore::ReturnIndicVerse(verse)));
    return pages;
}

} // namespace MenuEntries
