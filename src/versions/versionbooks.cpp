/*
 * Turns a book's name or code, with or without a version suffix, into the name of the file that
 * holds that version. Two fixed catalogues, one for each Testament, are searched from the top, and
 * the whole argument has to match, so at most one suffix is taken into account. The same
 * catalogues give the plain lists of Hebrew and Greek files. Nothing here touches the disk: a name
 * that comes back says nothing about whether the file exists.
 */
#include "versionbooks.h"

#include <array>

namespace Titbits {

namespace {
// One catalogue row, from which the names of up to four files are derived: two Hebrew ones, the
// Septuagint and the Vulgate.
struct OldBook
{
    // Written without blanks, while the file base may have them: "Songofsongs" leads to "Song of
    // songsM".
    const char *name;
    // The same code as in versionBookCodesList, but without the "/" mark.
    const char *code;
    const char *base;     // base of the file names
    bool hebrew;          // has the two Hebrew files
    bool lxxWithoutTxt;   // its Septuagint file carries no extension
};

// The Old Testament catalogue in the order of the codes.
constexpr std::array<OldBook, 46> oldBooks{{
    {"Genesis", "Gen", "Genesis", true, false},
    {"Exodus", "Exo", "Exodus", true, false},
    {"Leviticus", "Lev", "Leviticus", true, false},
    {"Numbers", "Num", "Numbers", true, false},
    {"Deuteronomy", "Deu", "Deuteronomy", true, false},
    {"Joshua", "Jos", "Joshua", true, false},
    {"Judges", "Jdg", "Judges", true, false},
    {"Ruth", "Rut", "Ruth", true, false},
    {"1Samuel", "Sa1", "SamuelI", true, false},
    {"2samuel", "Sa2", "SamuelII", true, false},
    {"1kings", "Kg1", "KingsI", true, false},
    {"2kings", "Kg2", "KingsII", true, false},
    {"1chronicles", "Ch1", "ChroniclesI", true, false},
    {"2chronicles", "Ch2", "ChroniclesII", true, false},
    {"Ezra", "Ezr", "Ezra", true, false},
    {"Nehemiah", "Neh", "Nehemiah", true, false},
    {"Tobit", "Tos", "Tobit", false, false},
    {"Judith", "Jdt", "Judith", false, true},
    {"Esther", "Est", "Esther", true, true},
    {"1Maccabees", "Ma1", "MaccabeesI", false, true},
    {"2Maccabees", "Ma2", "MaccabeesII", false, true},
    {"Job", "Job", "Job", true, false},
    {"Psalms", "Psa", "Psalms", true, false},
    {"Proverbs", "Pro", "Proverbs", true, true},
    {"Qoheleth", "Ecc", "Qoheleth", true, false},
    {"Songofsongs", "Sol", "Song of songs", true, false},
    {"Wisdom", "Wis", "Wisdom", false, false},
    {"BenSira", "Sir", "Ben Sira", false, true},
    {"Isaiah", "Isa", "Isaiah", true, false},
    {"Jeremiah", "Jer", "Jeremiah", true, false},
    {"Lamentations", "Lam", "Lamentations", true, false},
    {"Baruch", "Bar", "Baruch", false, true},
    {"Ezekiel", "Eze", "Ezekiel", true, false},
    {"Daniel", "Dan", "Daniel", true, true},
    {"Hosea", "Hos", "Hosea", true, false},
    {"Joel", "Joe", "Joel", true, false},
    {"Amos", "Amo", "Amos", true, false},
    {"Obadiah", "Oba", "Obadiah", true, false},
    {"Jonah", "Jon", "Jonah", true, false},
    {"Micah", "Mic", "Micah", true, false},
    {"Nahum", "Nah", "Nahum", true, false},
    {"Habakkuk", "Hab", "Habakkuk", true, false},
    {"Zephaniah", "Zep", "Zephaniah", true, false},
    {"Haggai", "Hag", "Haggai", true, false},
    {"Zechariah", "Zac", "Zechariah", true, false},
    {"Malachi", "Mal", "Malachi", true, false},
}};

// A New Testament row needs no flags, because each of these books has one Greek and one Vulgate
// name, formed in the same way for all.
struct NewBook
{
    const char *name;
    const char *code;
    const char *file; // the Greek file; the Vulgate adds "V.txt"
};

// Lookups go by name or code; the order of the rows shows just in the list that greekBookFiles
// returns. Case is ignored in comparing, so "tit" here matches the code "Tit".
constexpr std::array<NewBook, 27> newBooks{{
    {"Matthew", "Mat", "Matthew"},
    {"Mark", "Mar", "Mark"},
    {"Luke", "Luk", "Luke"},
    {"John", "Joh", "John"},
    {"Acts", "Act", "Acts"},
    {"Romans", "Rom", "Romans"},
    {"1Corinthians", "Co1", "CorinthiansI"},
    {"2Corinthians", "Co2", "CorinthiansII"},
    {"Galatians", "Gal", "Galatians"},
    {"Ephesians", "Eph", "Ephesians"},
    {"Philippians", "Phi", "Philippians"},
    {"Colossians", "Col", "Colossians"},
    {"1Thessalonians", "Th1", "ThessaloniansI"},
    {"2Thessalonians", "Th2", "ThessaloniansII"},
    {"1Timothy", "Ti1", "TimothyI"},
    {"2Timothy", "Ti2", "TimothyII"},
    {"Titus", "tit", "Titus"},
    {"Philemon", "Plm", "Philemon"},
    {"Hebrews", "Heb", "Hebrews"},
    {"James", "Jam", "James"},
    {"1Peter", "Pe1", "PeterI"},
    {"2Peter", "Pe2", "PeterII"},
    {"1John", "Jo1", "JohnI"},
    {"2John", "Jo2", "JohnII"},
    {"3John", "Jo3", "JohnIII"},
    {"Jude", "Jde", "Jude"},
    {"Revelation", "Rev", "Revelation"},
}};

bool sameForm(const QString &arg, const char *form, QLatin1StringView suffix = {})
{
    const QLatin1StringView f(form);
    // The size test makes form and suffix fill the argument exactly: "GenLXX" has 3 + 3 = 6
    // characters. Without it, anything standing between the two would be accepted. An empty suffix
    // turns this into a plain comparison.
    if (arg.size() != f.size() + suffix.size())
        return false;
    return arg.startsWith(f, Qt::CaseInsensitive) && arg.endsWith(suffix, Qt::CaseInsensitive);
}

bool isForm(const QString &arg, const char *name, const char *code, QLatin1StringView suffix = {})
{
    return sameForm(arg, name, suffix) || sameForm(arg, code, suffix);
}
} // namespace

const QStringList &versionBookCodes()
{
    // Split once and kept, with the position in the list as the book index: 0 is Gen and 46 is
    // Mat. The "/" stays on the entries, as in "Tos/", so a caller must strip it before building a
    // key.
    static const QStringList codes = QString::fromLatin1(versionBookCodesList).split(QLatin1Char('*'));
    return codes;
}

QString returnBookFile(const QString &arg, bool hebrewUnpointed)
{
    const QLatin1StringView lxx("LXX");
    const QLatin1StringView v("V");
    for (const OldBook &b : oldBooks) {
        // Books without Hebrew files are passed over, so a bare "Judith" matches nothing in the
        // later loops either and gives the empty text. "Gen" gives "GenesisM", or "Genesis" when
        // unpointed.
        if (b.hebrew && isForm(arg, b.name, b.code))
            return QString::fromLatin1(b.base) + (hebrewUnpointed ? QString() : QStringLiteral("M"));
    }
    for (const OldBook &b : oldBooks) {
        // All 46 books are tried here, those without Hebrew included: "GenLXX" gives
        // "GenesisLXX.txt" and "JdtLXX" gives "JudithLXX".
        if (isForm(arg, b.name, b.code, lxx))
            return QString::fromLatin1(b.base) + (b.lxxWithoutTxt ? QStringLiteral("LXX") : QStringLiteral("LXX.txt"));
    }
    for (const OldBook &b : oldBooks) {
        if (isForm(arg, b.name, b.code, v))
            return QString::fromLatin1(b.base) + QStringLiteral("V.txt");
    }
    return {};
}

QString returnBookNTFile(const QString &arg)
{
    for (const NewBook &b : newBooks) {
        // The Greek file has no extension, so "Co1" gives "CorinthiansI", while "Co1V" below gives
        // "CorinthiansIV.txt".
        if (isForm(arg, b.name, b.code))
            return QString::fromLatin1(b.file);
    }
    for (const NewBook &b : newBooks) {
        if (isForm(arg, b.name, b.code, QLatin1StringView("V")))
            return QString::fromLatin1(b.file) + QStringLiteral("V.txt");
    }
    return {};
}

QStringList hebrewBookFiles(bool unpointed)
{
    QStringList files;
    for (const OldBook &b : oldBooks) {
        // The ending "M" for pointed files is formed here as in returnBookFile; the two must
        // change together, or this list would name files that the lookup does not.
        if (b.hebrew)
            files << QString::fromLatin1(b.base) + (unpointed ? QString() : QStringLiteral("M"));
    }
    return files;
}

QStringList greekBookFiles()
{
    QStringList files;
    // Just the Greek names are listed; the Vulgate files, which share these bases, are not among
    // them.
    for (const NewBook &b : newBooks)
        files << QString::fromLatin1(b.file);
    return files;
}

} // namespace Titbits
