// Writes the texts of the ancient versions into Resources/: the Hebrew Old
// Testament, pointed and unpointed, from the Open Scriptures Hebrew Bible, and
// the Greek New Testament from the SBL Greek New Testament, in the program's
// file names and key form; then copies the small sample files of the versions
// that have no free source here, and writes the word list of each text from
// the files just written.
//
//   versionsdata <resources> <oshb folder> <sblgnt.xml> <samples folder>

#include "versions/ancientwords.h"
#include "versions/versionbooks.h"
#include "versions/versiontexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QXmlStreamReader>

#include <cstdio>
#include <functional>

namespace {

// Numbers are kept as the source gives them; bookText() puts 0 for the chapter in books of one
// chapter.
struct Verse
{
    int chapter;
    int verse;
    QString text;
};

// The book files of the Hebrew source, in the order of the program's codes.
// Books without a Hebrew text are left out.
const char *const hebrewSources[][2] = {
    {"Gen", "Gen"},   {"Exod", "Exo"}, {"Lev", "Lev"},  {"Num", "Num"},   {"Deut", "Deu"},  {"Josh", "Jos"},
    {"Judg", "Jdg"},  {"Ruth", "Rut"}, {"1Sam", "Sa1"}, {"2Sam", "Sa2"},  {"1Kgs", "Kg1"},  {"2Kgs", "Kg2"},
    {"1Chr", "Ch1"},  {"2Chr", "Ch2"}, {"Ezra", "Ezr"}, {"Neh", "Neh"},   {"Esth", "Est"},  {"Job", "Job"},
    {"Ps", "Psa"},    {"Prov", "Pro"}, {"Eccl", "Ecc"}, {"Song", "Sol"},  {"Isa", "Isa"},   {"Jer", "Jer"},
    {"Lam", "Lam"},   {"Ezek", "Eze"}, {"Dan", "Dan"},  {"Hos", "Hos"},   {"Joel", "Joe"},  {"Amos", "Amo"},
    {"Obad", "Oba"},  {"Jonah", "Jon"}, {"Mic", "Mic"}, {"Nah", "Nah"},   {"Hab", "Hab"},   {"Zeph", "Zep"},
    {"Hag", "Hag"},   {"Zech", "Zac"}, {"Mal", "Mal"},
};

// Does not return, so callers go straight on after it as if the check had passed. Files written
// before the failure stay.
void fail(const QString &message)
{
    std::fprintf(stderr, "versionsdata: %s\n", qPrintable(message));
    std::exit(1);
}

// Cantillation marks, the meteg (05BD) and the combining grapheme joiner (034F). The meteg also
// lies in the range of isPoint(), but counting it here drops it from the pointed text too.
bool isAccent(char16_t c)
{
    return (c >= 0x0591 && c <= 0x05AF) || c == 0x05BD || c == 0x034F;
}

// The range mixes vowel points with punctuation; the four exceptions are maqaf, paseq, sof pasuq
// and the inverted nun, which must stay in the unpointed text.
bool isPoint(char16_t c)
{
    return (c >= 0x05B0 && c <= 0x05C7) && c != 0x05BE && c != 0x05C0 && c != 0x05C3 && c != 0x05C6;
}

// The pointed text keeps the vowel points and drops the cantillation; the
// unpointed one keeps the consonants and the punctuation alone.
QString hebrewForm(const QString &text, bool unpointed)
{
    QString out;
    out.reserve(text.size());
    // All the marks tested are single UTF-16 units, so going through the text by QChar is enough.
    // A bet with a dagesh and an accent becomes bet and dagesh in the pointed form, and bet alone
    // in the unpointed one.
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (isAccent(u) || (unpointed && isPoint(u)))
            continue;
        out += c;
    }
    return out;
}

// Reads the file as a stream: a verse start opens current, the words and marks inside add to it,
// and the verse end stores it. Text outside a verse is passed over.
QList<Verse> readHebrewBook(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read %1").arg(path));
    QXmlStreamReader xml(&file);
    QList<Verse> verses;
    Verse current{0, 0, {}};
    bool inVerse = false;
    // Words inside a note are not part of the running text. A depth rather than a flag keeps the
    // count right if notes are nested.
    int noteDepth = 0;
    auto append = [&current](const QString &piece, bool spaced) {
        // A word gets a space before it unless it opens the verse or follows a maqaf, which ties
        // it to the word before: two words with a maqaf between them come out as one joined group.
        if (spaced && !current.text.isEmpty() && !current.text.endsWith(QChar(0x05BE)))
            current.text += QLatin1Char(' ');
        current.text += piece;
    };
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1StringView("verse")) {
                // The id has the form book.chapter.verse, so "Gen.1.2" gives chapter 1, verse 2.
                // Any other number of parts ends the run rather than filing text under a wrong
                // key.
                const QStringList id = xml.attributes().value(QLatin1StringView("osisID")).toString().split(QLatin1Char('.'));
                if (id.size() != 3)
                    fail(QStringLiteral("unexpected verse id in %1").arg(path));
                current = {id.at(1).toInt(), id.at(2).toInt(), {}};
                inVerse = true;
            } else if (name == QLatin1StringView("note")) {
                ++noteDepth;
            } else if (inVerse && noteDepth == 0 && name == QLatin1StringView("w")) {
                // A word may hold child elements, whose text belongs to it; without this option
                // they would raise an error. The call reads up to the word's end tag, so the loop
                // never meets a seg inside a word as a mark of its own.
                QString word = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                // The slashes divide a word into parts in the source; the text needs the word
                // whole.
                word.remove(QLatin1Char('/'));
                append(word, true);
            } else if (inVerse && noteDepth == 0 && name == QLatin1StringView("seg")) {
                const auto type = xml.attributes().value(QLatin1StringView("type"));
                const QString mark = xml.readElementText();
                // Maqaf and sof pasuq sit directly on the word before them, while the paseq stands
                // apart with a space.
                if (type == QLatin1StringView("x-maqqef") || type == QLatin1StringView("x-sof-pasuq"))
                    append(mark, false);
                else if (type == QLatin1StringView("x-paseq"))
                    append(mark, true);
                // The open and closed section marks are paragraph signs, not verse text.
            }
        } else if (xml.isEndElement()) {
            const auto name = xml.name();
            if (name == QLatin1StringView("note")) {
                --noteDepth;
            } else if (name == QLatin1StringView("verse") && inVerse) {
                verses.append(current);
                inVerse = false;
            }
        }
    }
    // An XML error also ends the loop, so without this test a broken file would pass for a shorter
    // book.
    if (xml.hasError())
        fail(QStringLiteral("%1: %2").arg(path, xml.errorString()));
    return verses;
}

// The SBL edition's marks of its apparatus stand at the variant places; the
// program shows the reading alone.
QString withoutApparatusMarks(QString text)
{
    // Taking a mark out can leave two spaces side by side or one at an end; simplified() reduces
    // and trims them.
    for (char16_t c = 0x2E00; c <= 0x2E05; ++c)
        text.remove(QChar(c));
    return text.simplified();
}

// Returns the books in file order without their names, so position is the one link to a book code;
// main checks that the number of books agrees.
QList<QList<Verse>> readGreekNT(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read %1").arg(path));
    QXmlStreamReader xml(&file);
    QList<QList<Verse>> books;
    // Points into the list being filled. Appending may move the verses, so it is set again right
    // after each verse is added and cleared when a book begins.
    Verse *current = nullptr;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1StringView("book")) {
            books.append(QList<Verse>());
            current = nullptr;
        } else if (name == QLatin1StringView("verse-number")) {
            const QString id = xml.attributes().value(QLatin1StringView("id")).toString();
            // Takes what follows the last space, so a book name with spaces does no harm: "1 John
            // 2:3" gives "2:3", then chapter 2 and verse 3.
            const QString place = id.section(QLatin1Char(' '), -1);
            books.last().append({place.section(QLatin1Char(':'), 0, 0).toInt(),
                                 place.section(QLatin1Char(':'), 1, 1).toInt(), {}});
            current = &books.last().last();
        } else if (name == QLatin1StringView("mark-end")) {
            // The shorter endings of Mark carry no verse numbers: they are not verses.
            current = nullptr;
        } else if (name == QLatin1StringView("title")) {
            // Skips the whole title, so that nothing within it is added to the verse still open.
            xml.skipCurrentElement();
        } else if (current
                   && (name == QLatin1StringView("w") || name == QLatin1StringView("prefix")
                       || name == QLatin1StringView("suffix"))) {
            // No space is put between the pieces: spacing comes from the text of the elements
            // themselves, and withoutApparatusMarks() tidies it when the verse is written.
            current->text += xml.readElementText();
        }
    }
    if (xml.hasError())
        fail(QStringLiteral("%1: %2").arg(path, xml.errorString()));
    return books;
}

// Replaces the target at commit(), so a failed write leaves the earlier file in place before the
// program ends.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        fail(QStringLiteral("cannot write %1").arg(path));
}

// Gives one line per verse, as in "Oba|0|3| text", where the 0 marks a book of one chapter. The
// form function is passed in so that Hebrew and Greek share the same layout.
QByteArray bookText(const QString &code, const QList<Verse> &verses, bool oneChapter,
                    const std::function<QString(const QString &)> &form)
{
    QByteArray out;
    for (const Verse &v : verses) {
        const int chapter = oneChapter ? 0 : v.chapter;
        out += (code + QLatin1Char('|') + QString::number(chapter) + QLatin1Char('|') + QString::number(v.verse)
                + QStringLiteral("| ") + form(v.text) + QLatin1Char('\n'))
                   .toUtf8();
    }
    return out;
}

// The files of each text of the versions window's search, as written above.
QStringList sourceFiles(int textId)
{
    using namespace AncientWords;
    // The first 46 codes belong to the Old Testament and the rest to the New, the same split that
    // main uses for the Greek files.
    const QStringList codes = Titbits::versionBookCodes();
    QStringList files;
    switch (textId) {
    case HebrewOT:
        return Titbits::hebrewBookFiles(false);
    case GreekNT:
        return Titbits::greekBookFiles();
    case Septuagint:
        // A code may contain a slash, which cannot stand in a file name and is taken out first.
        for (const QString &code : codes.mid(0, 46))
            files << Titbits::returnBookFile(QString(code).remove(QLatin1Char('/')) + QStringLiteral("LXX"), false);
        return files << QString::fromLatin1(Titbits::deuteroFile);
    case Onkelos:
        return {QString::fromLatin1(Titbits::onkelosFile)};
    case Neophiti:
        return {QString::fromLatin1(Titbits::neophitiFile)};
    case Jonathan:
        return {QString::fromLatin1(Titbits::jonathanFile)};
    case Ketuvim:
        return {QString::fromLatin1(Titbits::ketuvimFile)};
    case Vulgate:
        for (const QString &code : codes.mid(0, 46))
            files << Titbits::returnBookFile(QString(code).remove(QLatin1Char('/')) + QStringLiteral("V"), false);
        for (const QString &code : codes.mid(46))
            files << Titbits::returnBookNTFile(code + QStringLiteral("V"));
        return files << QString::fromLatin1(Titbits::deuteroVulgataFile);
    case Peshitta:
        return {QString::fromLatin1(Titbits::peshittaFile)};
    default:
        return {};
    }
}

// Writes the word list of a text from its files in the resources; a list made
// from any sample file says so in its first line.
void writeWordList(const QDir &resources, int textId, bool unpointed)
{
    QStringList files = sourceFiles(textId);
    // sourceFiles() always names the pointed Hebrew files, so the list is replaced here to follow
    // the form asked for.
    if (textId == AncientWords::HebrewOT)
        files = Titbits::hebrewBookFiles(unpointed);
    // A file named twice would have its verses counted twice, and an empty name would stand for
    // the resources folder itself.
    files.removeDuplicates();
    files.removeAll(QString());
    AncientWords::WordList list;
    QStringList verses;
    for (const QString &name : std::as_const(files)) {
        QFile in(resources.filePath(name));
        // A text may have just some of its files present; having no verses at all is what counts
        // as a failure, tested after the loop.
        if (!in.exists())
            continue;
        if (!in.open(QIODevice::ReadOnly))
            fail(QStringLiteral("cannot read %1").arg(in.fileName()));
        const VersionText text = VersionText::fromUtf8(in.readAll());
        // Once one file is marked as sample, the whole list stays marked.
        list.sample = list.sample || text.isSample();
        for (const QString &key : text.keys())
            verses << text.verse(key);
    }
    if (verses.isEmpty())
        fail(QStringLiteral("no verses for the word list %1").arg(AncientWords::listFile(textId, unpointed)));
    list.entries = AncientWords::buildList(verses, textId);
    writeFile(resources.filePath(AncientWords::listFile(textId, unpointed)), AncientWords::serialise(list));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program's own name is counted, so four arguments make five.
    if (args.size() != 5)
        fail(QStringLiteral("usage: versionsdata <resources> <oshb folder> <sblgnt.xml> <samples folder>"));
    const QDir resources(args.at(1));
    if (!QDir().mkpath(resources.path()))
        fail(QStringLiteral("cannot create %1").arg(resources.path()));

    // Each book is read once and written twice, pointed and unpointed. An empty book stops the
    // run, since a wrong file could otherwise give an empty text.
    for (const auto &[source, code] : hebrewSources) {
        const QString c = QString::fromLatin1(code);
        const QList<Verse> verses = readHebrewBook(QDir(args.at(2)).filePath(QString::fromLatin1(source) + QStringLiteral(".xml")));
        if (verses.isEmpty())
            fail(QStringLiteral("no verses in %1").arg(QString::fromLatin1(source)));
        const bool oneChapter = c == QLatin1StringView("Oba");
        for (bool unpointed : {false, true}) {
            writeFile(resources.filePath(Titbits::returnBookFile(c, unpointed)),
                      bookText(c, verses, oneChapter, [unpointed](const QString &t) { return hebrewForm(t, unpointed); }));
        }
    }

    const QList<QList<Verse>> greek = readGreekNT(args.at(3));
    const QStringList ntFiles = Titbits::greekBookFiles();
    // Books, file names and codes are paired by index below, so a different count would put texts
    // under the wrong names. The test comes before any Greek file is written.
    if (greek.size() != ntFiles.size())
        fail(QStringLiteral("%1 holds %2 books, not %3").arg(args.at(3)).arg(greek.size()).arg(ntFiles.size()));
    const QStringList codes = Titbits::versionBookCodes().mid(46);
    for (int b = 0; b < ntFiles.size(); ++b) {
        const QString code = codes.at(b);
        // These four codes are the books of one chapter, whose keys carry 0 in place of the
        // chapter.
        const bool oneChapter = code == QLatin1StringView("Plm") || code == QLatin1StringView("Jo2")
                                || code == QLatin1StringView("Jo3") || code == QLatin1StringView("Jde");
        writeFile(resources.filePath(ntFiles.at(b)), bookText(code, greek.at(b), oneChapter, withoutApparatusMarks));
    }

    const QDir samples(args.at(4));
    // Takes the files directly in the folder, not those in subfolders. A sample with the name of a
    // file written above replaces it, so the order of these steps matters.
    for (const QString &name : samples.entryList(QDir::Files)) {
        QFile in(samples.filePath(name));
        if (!in.open(QIODevice::ReadOnly))
            fail(QStringLiteral("cannot read %1").arg(in.fileName()));
        writeFile(resources.filePath(name), in.readAll());
    }

    // Comes last because the lists are built from the files now in the resources, samples
    // included. Every id below textCount needs files in sourceFiles(), or the run ends there; the
    // Hebrew then gets a second list, from its unpointed files.
    for (int id = 0; id < AncientWords::textCount; ++id)
        writeWordList(resources, id, false);
    writeWordList(resources, AncientWords::HebrewOT, true);
    return 0;
}
