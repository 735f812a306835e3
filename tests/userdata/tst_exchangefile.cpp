/*
 * Checks the exchange files that carry introductions, notes and terms between user databases, from
 * the bytes on disk up to the rows an import or export lists. Small helpers build files field by
 * field, so that damage sits at a chosen place, and ExchangeFile::read or parse takes them in.
 * What is read goes as records to ExchangeListing::forImport, which compares it with a
 * UserDatabase, and from there to store; the way out runs from forExport to ExchangeFile::write.
 * The scripture store, loaded once before the tests, decides which note keys are verses. Files and
 * databases are made in temporary folders.
 */
#include "localization/catalogue.h"
#include "localization/language.h"
#include "localization/localizedtext.h"
#include "scripture/store/scripturestore.h"
#include "userdata/entrysize.h"
#include "userdata/exchangefile.h"
#include "userdata/exchangelisting.h"
#include "userdata/userdatabase.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// Lets EntryKind travel in a QVariant, which is how QTest::addColumn and QFETCH pass the column
// "kind" from a data table to its test.
Q_DECLARE_METATYPE(EntryKind)

namespace {

// Four bytes, lowest first, whatever the byte order of the machine: le32(3) is 03 00 00 00. As a
// file's header it gives the index of the last record, so le32(1) announces two records and
// le32(-1) none.
QByteArray le32(qint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    return QByteArray(bytes, 4);
}

// The key length is a signed field of two bytes: le16(300) is 2c 01, and le16(-1) is ff ff, which
// a reader has to take as negative and not as 65535.
QByteArray le16(qint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    return QByteArray(bytes, 2);
}

// One sound record: key length, key, text length, text. The lengths are taken from the bytes
// given, so a record with a false length has to be put together by hand from le16 and le32.
// record("3", "a good entry") takes 2 + 1 + 4 + 12 = 19 bytes.
QByteArray record(const QByteArray &key, const QByteArray &text)
{
    return le16(qint16(key.size())) + key + le32(qint32(text.size())) + text;
}

// Gives no bytes for a file that cannot be opened, the same as for an empty one, so a comparison
// means something only where the expected bytes are not empty.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// WriteOnly cuts an existing file to nothing first, so the file holds just these bytes; a write of
// fewer bytes than given counts as failed.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

using Records = QList<ExchangeRecord>;
using Entries = QList<ListedEntry>;

// What a row shows and holds, for comparing lists in one line.
QStringList describe(const Entries &entries)
{
    QStringList rows;
    // An entry with nothing registered leaves its place empty, hence the two blanks in rows such
    // as "mercy | mercy |  -> m". The four texts are filled in by one call of arg(), so a "%1"
    // inside a text would not be taken for a place.
    for (const ListedEntry &e : entries)
        rows << QStringLiteral("%1 | %2 | %3 -> %4").arg(e.shown, e.key, e.registered, e.text);
    return rows;
}

// Bangla letters of three bytes each, and Latin ones to make up the size:
// bytes of UTF-8 in all, in far fewer characters.
QString banglaText(qint64 bytes)
{
    // For 1048576 bytes this is 349525 letters and one x, 349526 characters in all. A bound that
    // counted characters would therefore let through far more than one that counts bytes.
    return QString(bytes / 3, QChar(0x0995)) + QString(bytes % 3, QLatin1Char('x'));
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// fills a table, and the slot of the same name without the ending then runs once for each row. The
// tests share only the store and the key check below; each makes its own files and databases.
class TestExchangeFile : public QObject
{
    Q_OBJECT

    ScriptureStore store;
    // Looks the key up as it stands, without mending it, and takes a negative result as no verse.
    // It reads the store at the time of the call, so it can be set up here before initTestCase has
    // loaded anything.
    VerseKeyCheck isVerseKey = [this](const QString &key) { return store.findKey(key) >= 0; };

private Q_SLOTS:
    // Runs once before the other tests, and a failure here keeps them from running. English is set
    // because the expected reasons and book names, such as "Numbers", are English.
    void initTestCase()
    {
        Localization::setSystemLanguage(QStringLiteral("en"));
        QString error;
        QVERIFY2(store.initWin(QStringLiteral(VERSILO_RESOURCES), &error), qPrintable(error));
    }

    void roundTrip_data();
    void roundTrip();
    void exactBytes();
    void damagedFileIsRejectedWhole_data();
    void damagedFileIsRejectedWhole();
    void banglaReasonsCountInBanglaDigits_data();
    void banglaReasonsCountInBanglaDigits();
    void onlyRegularFilesAreRead_data();
    void onlyRegularFilesAreRead();
    void nuktaLettersOfNormalisedKeys();
    void writerRefusesWhatItCannotWrite();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
    void shownReference_data();
    void shownReference();
    void importListsNewAndChanged_data();
    void importListsNewAndChanged();
    void exportLists();
    void exportThenImportThroughTheDatabase_data();
    void exportThenImportThroughTheDatabase();
    void orderByBook_data();
    void orderByBook();
};

// The second list differs from the first where a round trip changes entries: line ends in texts
// become \n, an entry without text is gone, and an introduction's number loses its leading zeros.
void TestExchangeFile::roundTrip_data()
{
    QTest::addColumn<EntryKind>("kind");
    QTest::addColumn<Records>("written");
    QTest::addColumn<Records>("readBack");
    // Five go in and four come back: "12" has no text, and "07" returns as "7". The numbers 0 and
    // 74 are the two ends of the range.
    QTest::newRow("introductions")
        << EntryKind::Intros
        << Records{{"0", "Old Testament"}, {"47", "নতুন\r\nনিয়ম"}, {"74", "last"}, {"12", ""}, {"07", "Judges"}}
        << Records{{"0", "Old Testament"}, {"47", "নতুন\nনিয়ম"}, {"74", "last"}, {"7", "Judges"}};
    // A lone \r becomes \n as well, while a line end that closes a text stays. The keys cover a
    // plain verse, a book of one chapter with chapter ০, and a verse with a letter.
    QTest::newRow("notes")
        << EntryKind::Notes
        << Records{{"মথি,১,১", "বংশতালিকা\rশুরু"}, {"ওবাদিয়া,০,৫", "একটি নোট"}, {"এস্থার,১,১ক", "x\n"}}
        << Records{{"মথি,১,১", "বংশতালিকা\nশুরু"}, {"ওবাদিয়া,০,৫", "একটি নোট"}, {"এস্থার,১,১ক", "x\n"}};
    QTest::newRow("terms")
        << EntryKind::Theo
        << Records{{"O'Neil \"grace\"", "a\r\n\r\nb"}, {"কৃপা\r\nদয়া", "c"}}
        << Records{{"O'Neil \"grace\"", "a\n\nb"}, {"কৃপা\r\nদয়া", "c"}}; // keys keep their line ends
    // With its single entry empty, the file must still be read without an error and give no
    // records.
    QTest::newRow("nothing") << EntryKind::Theo << Records{{"empty", ""}} << Records{};
    // The bound itself is allowed: a text of exactly 1048576 bytes passes, and one byte more is
    // refused in the tests further down.
    const QString atTheBound = banglaText(EntrySize::maxBytes);
    QTest::newRow("text at the bound") << EntryKind::Theo << Records{{"long", atTheBound}}
                                       << Records{{"long", atTheBound}};
}

void TestExchangeFile::roundTrip()
{
    QFETCH(EntryKind, kind);
    QFETCH(Records, written);
    QFETCH(Records, readBack);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Versilo Notes.notelb"));
    // The old file is longer than some of the new ones. Were it overwritten in place and not cut,
    // its z bytes would follow the last record, and the reader refuses bytes there.
    QVERIFY(writeBytes(path, QByteArray(100, 'z'))); // an older file is replaced
    QString error;
    QVERIFY2(ExchangeFile::write(path, kind, written, &error), qPrintable(error));
    const ExchangeFile::ReadResult read = ExchangeFile::read(path, kind, isVerseKey);
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(read.records, readBack);
}

void TestExchangeFile::exactBytes()
{
    QByteArray bytes;
    QString error;
    // Read in turn, the fields are last index 0, key length 2, the characters "12", text length 3
    // and the characters "abc". Files already exchanged depend on this layout, which a round trip
    // alone would not hold in place.
    QVERIFY(ExchangeFile::encode(EntryKind::Intros, {{"12", "abc"}}, &bytes, &error));
    QCOMPARE(bytes, QByteArray::fromHex("00000000" "0200" "3132" "03000000" "616263"));

    // No entry: the index of the last record is -1, every bit set.
    QVERIFY(ExchangeFile::encode(EntryKind::Theo, {}, &bytes, &error));
    QCOMPARE(bytes, QByteArray::fromHex("ffffffff"));
    // The header alone is a complete file, so the four bytes of an empty export can be read again.
    QVERIFY(ExchangeFile::parse(bytes, EntryKind::Theo, isVerseKey).records.isEmpty());

    // Lengths count UTF-8 bytes: ten Bangla letters take thirty.
    const QString tenLetters = QStringLiteral("কখগঘঙচছজঝঞ");
    QVERIFY(ExchangeFile::encode(EntryKind::Notes, {{"মথি,১,১", tenLetters}}, &bytes, &error));
    // The key takes 17 bytes: five Bangla characters of three bytes and two commas. The text
    // length therefore begins at byte 4 + 2 + 17 = 23, and the whole file has 57 bytes.
    const qsizetype keySize = QStringLiteral("মথি,১,১").toUtf8().size();
    QCOMPARE(qFromLittleEndian<qint32>(bytes.constData() + 4 + 2 + keySize), 30);
    QCOMPARE(bytes.size(), 4 + 2 + keySize + 4 + 30);
}

// Each row gives a part of the expected reason, so that a file refused for some other cause does
// not pass. Many rows put a sound record before the damage, to show that it is not handed on
// either.
void TestExchangeFile::damagedFileIsRejectedWhole_data()
{
    QTest::addColumn<EntryKind>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    const QByteArray good = record("3", "a good entry");
    const auto intros = EntryKind::Intros;
    QTest::newRow("empty file") << intros << QByteArray() << "shorter than its header";
    QTest::newRow("short header") << intros << QByteArray("\x00\x00", 2) << "shorter than its header";
    QTest::newRow("record count below -1") << intros << le32(-2) << "below -1";
    // The header gives the last index, so 1000 announces 1001 records, while one is there.
    QTest::newRow("record count larger than the file") << intros << le32(1000) + good << "announces 1001";
    // One more than the largest 32-bit index is 2147483648, which no longer fits a signed 32-bit
    // number; the count has to be worked out in a wider type to appear like this in the reason.
    QTest::newRow("largest record count") << intros << le32(0x7fffffff) + good << "announces 2147483648";
    QTest::newRow("one record announced, none there") << intros << le32(0) << "announces 1 record";
    // The length stands in the second record, so the reader has already taken in a sound one when
    // it meets the damage. Used as a size or an offset, -1 would lead outside the data.
    QTest::newRow("negative key length")
        << intros << le32(1) + good + le16(-1) + "12" + le32(1) + "x"
        << "key length -1 is negative";
    // After this key length the file has 2 + 4 + 1 = 7 bytes, far fewer than the 300 it asks for.
    QTest::newRow("key length past the end")
        << intros << le32(1) + good + le16(300) + "12" + le32(1) + "x"
        << "key length 300 is more than";
    QTest::newRow("negative text length")
        << intros << le32(1) + good + le16(1) + "4" + le32(-5) + "abcdef"
        << "text length -5 is negative";
    QTest::newRow("text length past the end")
        << intros << le32(1) + good + le16(1) + "4" + le32(50) + "abc"
        << "text length 50 is more than";
    // The file stops right after the key "4", where the four bytes of the text length should
    // begin.
    QTest::newRow("file ends inside a record")
        << intros << le32(1) + good + le16(1) + "4"
        << "ends before the text length";
    // The one announced record is complete. Bytes left over mean that header and contents
    // disagree, so the file is refused and the rest is not passed over.
    QTest::newRow("bytes after the last record")
        << intros << le32(0) + good + "xy"
        << "2 bytes after its last record";
    // Introductions are numbered 0 to 74, so 75 is the first number past the end, and the next row
    // has the first one before the start.
    QTest::newRow("introduction 75")
        << intros << le32(1) + good + record("75", "beyond the list")
        << "“75” is no introduction number";
    QTest::newRow("introduction -1")
        << intros << le32(1) + good + record("-1", "before the list")
        << "“-1” is no introduction number";
    QTest::newRow("introduction not a number")
        << intros << le32(1) + good + record("5a", "text")
        << "“5a” is no introduction number";
    QTest::newRow("introduction without key")
        << intros << le32(1) + good + record("", "text")
        << "“” is no introduction number";
    // The byte ff occurs nowhere in valid UTF-8, so this text is wrong from its first byte on.
    QTest::newRow("text not UTF-8") << intros << le32(1) + good + record("4", "\xff\xfe\x41") << "text is not UTF-8";
    // A sequence cut off at the end of a field is damage too, not a shorter text.
    QTest::newRow("text ends inside a letter")
        << intros << le32(1) + good + record("4", "ab\xe0\xa6") << "text is not UTF-8";
    // The byte e0 opens a sequence of three bytes, and here the text ends directly after it.
    QTest::newRow("text ends in a lead byte")
        << intros << le32(0) + record("4", "\xe0") << "text is not UTF-8";
    const auto notes = EntryKind::Notes;
    const QByteArray goodNote = record("মথি,১,১", "fine");
    QTest::newRow("note key of no verse")
        << notes << le32(1) + goodNote + record("মথি,৯৯,১", "x")
        << "“মথি,৯৯,১” is not the key of a verse";
    // Verse keys hold Bangla digits, and the reader does not convert Latin ones, though the book
    // and the numbers would be those of a verse that exists.
    QTest::newRow("note key in Latin digits")
        << notes << le32(1) + goodNote + record("মথি,1,1", "x")
        << "“মথি,1,1” is not the key";
    QTest::newRow("note key with a blank")
        << notes << le32(1) + goodNote + record("মথি,১,১ ", "x")
        << "“মথি,১,১ ” is not the key";
    QTest::newRow("note key without verse")
        << notes << le32(1) + goodNote + record("মথি,১", "x")
        << "“মথি,১” is not the key";
    // The format has no field for the kind of entry. A terms file opened as notes is recognised by
    // its keys, which are not verses.
    QTest::newRow("note of a terms file") << notes << le32(0) + record("grace", "x") << "“grace” is not the key";
    QTest::newRow("empty term")
        << EntryKind::Theo << le32(1) + record("grace", "x") + record("", "text")
        << "term is empty";
    // Read as "grace", it would overwrite the user's entry of that name.
    QTest::newRow("term ends in a stray byte")
        << EntryKind::Theo << le32(1) + record("mercy", "x") + record("grace\xc3", "text")
        << "key is not UTF-8";
    // One entry past the bound refuses the file, naming the entry as the
    // user knows it, before its text is decoded.
    const QByteArray pastTheBound(EntrySize::maxBytes + 1, 'x');
    // The number 4 is shown as "Numbers", since number 0 introduces the Old Testament and Genesis
    // is 1. Both sizes, the text's and the bound, appear in the reason.
    QTest::newRow("introduction past the bound")
        << intros << le32(1) + good + record("4", pastTheBound) << "“Numbers” holds 1048577 bytes, more than the 1048576";
    QTest::newRow("note past the bound")
        << notes << le32(1) + goodNote + record("মথি,১,২", pastTheBound) << "“মথি ১:২” holds 1048577 bytes";
    // These are 349525 letters and two x, 349527 characters but 1048577 bytes, so a check on the
    // number of characters would take it.
    QTest::newRow("term past the bound in bytes, not in letters")
        << EntryKind::Theo << le32(0) + record("grace", banglaText(EntrySize::maxBytes + 1).toUtf8())
        << "“grace” holds 1048577 bytes";
    // The two stray bytes begin a letter of three. If they were dropped, the key would be that of
    // মথি ১:১, and the text would land on a real verse.
    QTest::newRow("note key ends inside a letter")
        << notes << le32(0) + record(QByteArray("মথি,১,১") + "\xe0\xa7", "x") << "key is not UTF-8";
}

void TestExchangeFile::damagedFileIsRejectedWhole()
{
    QFETCH(EntryKind, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("damaged"));
    QVERIFY(writeBytes(path, bytes));
    const ExchangeFile::ReadResult read = ExchangeFile::read(path, kind, isVerseKey);
    QVERIFY(!read.ok());
    QVERIFY2(read.error.contains(reason), qPrintable(read.error));
    // Not even the sound records before the damage are handed on.
    QVERIFY(read.records.isEmpty());

    // So an import of it stores nothing in the user's file.
    UserDatabase db;
    QVERIFY(db.open(dir.filePath(QStringLiteral("LB database"))));
    const QByteArray before = readAll(db.path());
    // A refused file leaves an empty list of records. Listing and storing that list has to succeed
    // and must not write, not even a change that leaves the entries alike, hence the comparison of
    // the file's bytes.
    QVERIFY(ExchangeListing::store(kind, ExchangeListing::forImport(kind, read.records, db, QString()), db));
    QCOMPARE(readAll(db.path()), before);
    QVERIFY(db.notesDict().isEmpty() && db.introDict().isEmpty() && db.theolDict().isEmpty());
}

// Under the Bangla interface the reasons are Bangla, their numbers too.
void TestExchangeFile::banglaReasonsCountInBanglaDigits_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    const QByteArray good = record("3", "a good entry");
    // The header says 1000, and the count in the reason is 1001 as in English, here in Bangla
    // digits.
    QTest::newRow("record count larger than the file") << le32(1000) + good << "১০০১টি রেকর্ড";
    QTest::newRow("negative key length in the second record")
        << le32(1) + good + le16(-1) + "12" + le32(1) + "x" << "২টির মধ্যে ২ নম্বর রেকর্ড: কী-এর দৈর্ঘ্য -১,";
}

void TestExchangeFile::banglaReasonsCountInBanglaDigits()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("damaged"));
    QVERIFY(writeBytes(path, bytes));
    // The switch is global. It is set back directly after the read and before the checks, because
    // a failed check returns at once and would leave the tests after this one in Bangla.
    Titbits::banglaInterface = true;
    const ExchangeFile::ReadResult read = ExchangeFile::read(path, EntryKind::Intros, isVerseKey);
    Titbits::banglaInterface = false;
    QVERIFY2(read.error.contains(reason), qPrintable(read.error));
    // The reason looked for above covers one part of the message; this finds a number left in
    // Latin digits anywhere else in it.
    QVERIFY2(!read.error.contains(QRegularExpression(QStringLiteral("[0-9]"))), qPrintable(read.error));
}

void TestExchangeFile::writerRefusesWhatItCannotWrite()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Versilo Theo.theolb"));
    QString error;
    QVERIFY(ExchangeFile::write(path, EntryKind::Theo, {{"kept", "old file"}}, &error));
    const QByteArray before = readAll(path);

    // A key longer than its length field can say is not cut short: the file
    // stays as it was.
    const Records tooLong{{"short", "x"}, {QString(40000, QLatin1Char('k')), "text"}};
    // The length field is signed and ends at 32767; 40000 forced into it would become -25536. The
    // entry "short" before it is sound, yet nothing of the list may reach the file.
    QVERIFY(!ExchangeFile::write(path, EntryKind::Theo, tooLong, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(readAll(path), before);
    // The writer keeps to the same range of 0 to 74 as the reader, so it makes no file that the
    // reader would refuse for its number.
    QVERIFY(!ExchangeFile::write(path, EntryKind::Intros, {{"80", "beyond the list"}}, &error));
    QCOMPARE(readAll(path), before);
    // Nor is a text that no reader would take.
    error.clear();
    QVERIFY(!ExchangeFile::write(path, EntryKind::Theo, {{"short", "x"}, {"long", banglaText(EntrySize::maxBytes + 1)}},
                                 &error));
    // The message has to name the entry at fault. It was emptied before the call, so the text of
    // an earlier refusal cannot pass for this one.
    QVERIFY2(error.contains(QStringLiteral("“long”")), qPrintable(error));
    QCOMPARE(readAll(path), before);

}

void TestExchangeFile::onlyRegularFilesAreRead_data()
{
    QTest::addColumn<QString>("what");
    // Reading to the end would never finish here, and the path itself is a link, so what counts is
    // the file it leads to.
    QTest::newRow("link to a device that never ends") << "link to /dev/zero";
    // Opening a pipe for reading normally waits until someone opens it for writing, so the kind of
    // file has to be found out without waiting.
    QTest::newRow("named pipe without a writer") << "pipe";
    QTest::newRow("folder") << "folder";
}

void TestExchangeFile::onlyRegularFilesAreRead()
{
    QFETCH(QString, what);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Versilo Notes.notelb"));
    if (what == QLatin1String("pipe"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (what == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(path));
    else
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));

    // The clock starts after the file has been made, so it times the refusal alone. Five seconds
    // leave room for a slow machine.
    QElapsedTimer timer;
    timer.start();
    const ExchangeFile::ReadResult read = ExchangeFile::read(path, EntryKind::Notes, isVerseKey);
    QVERIFY(!read.ok());
    // The three kinds give the same reason, so each is refused for what it is and not by way of a
    // read that failed.
    QCOMPARE(read.error, txt::ExchangeFile::kNotRegular());
    QVERIFY(timer.elapsed() < 5000);
}

void TestExchangeFile::nuktaLettersOfNormalisedKeys()
{
    // NFC writes য় as য and a nukta; the verse key holds the one letter.
    const QString key = QStringLiteral("ওবাদিয়া,০,৫");
    QString normalised = key;
    normalised.replace(QChar(0x09DF), QString(QChar(0x09AF)) + QChar(0x09BC));
    // Unicode leaves U+09DF out of composition, so normalising does not bring the one letter back.
    // The pair is what a program that writes NFC really hands over.
    QCOMPARE(normalised.normalized(QString::NormalizationForm_C), normalised);
    // Guards the test itself: had the key above been typed with the pair, nothing would have been
    // replaced, and the checks below would prove nothing.
    QVERIFY(normalised != key);

    const QByteArray bytes = le32(0) + record(normalised.toUtf8(), "note");
    const ExchangeFile::ReadResult read = ExchangeFile::parse(bytes, EntryKind::Notes, isVerseKey);
    QVERIFY2(read.ok(), qPrintable(read.error));
    // The records come back under the key as the store has it, with the single letter.
    QCOMPARE(read.records, (Records{{key, "note"}}));

    // So it meets the user's note of that verse instead of standing beside it.
    QTemporaryDir dir;
    UserDatabase db;
    QVERIFY(db.open(dir.filePath(QStringLiteral("LB database"))));
    QVERIFY(db.writeDBnotes(key, QStringLiteral("older")));
    QCOMPARE(describe(ExchangeListing::forImport(EntryKind::Notes, read.records, db, QString())),
             QStringList{"ওবাদিয়া ৫ | ওবাদিয়া,০,৫ | older -> note"});
}

void TestExchangeFile::failedWriteKeepsOldFile_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("disk full") << "file size limit";
    QTest::newRow("read-only folder") << "read-only folder";
    QTest::newRow("folder is a file") << "folder is a file";
}

void TestExchangeFile::failedWriteKeepsOldFile()
{
    QFETCH(QString, how);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Versilo Theo.theolb"));
    QString error;
    QVERIFY(ExchangeFile::write(path, EntryKind::Theo, {{"kept", "old file"}}, &error));
    const QByteArray oldBytes = readAll(path);
    // The text takes 26 bytes 200 times over, 5200 in all, well past the limit of 100 bytes set
    // below, so the write has to break off.
    const Records records{{"grace", QStringLiteral("নতুন লেখা ").repeated(200)}};

    bool written = true;
    if (how == QLatin1String("file size limit")) {
        // The write fails part-way, as on a full disk, whoever runs the test.
        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        // A write past the limit sends SIGXFSZ, which ends the process by default. Ignored, it
        // lets the write fail with an error that ExchangeFile::write can report.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        // Only the soft limit is lowered. The hard one stays as it was, because a process without
        // privileges could not raise that again.
        small.rlim_cur = 100;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        written = ExchangeFile::write(path, EntryKind::Theo, records, &error);
        // Limit and handler are set back before the result is checked, since a failed check
        // returns from the test and later tests would be unable to write their files.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
    } else if (how == QLatin1String("read-only folder")) {
        if (geteuid() == 0)
            QSKIP("permissions do not stop the superuser");
        // Without the right to write, no file can be created or renamed in the folder, though the
        // old file itself could still be written to.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        written = ExchangeFile::write(path, EntryKind::Theo, records, &error);
        // The folder must be writable again, or QTemporaryDir could not delete its contents at the
        // end.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    } else {
        // A folder that is a file cannot be made, whoever runs the test.
        path = dir.filePath(QStringLiteral("Versilo Theo.theolb/inside.theolb"));
        written = ExchangeFile::write(path, EntryKind::Theo, records, &error);
    }

    QVERIFY(!written);
    // In the last case path is the one inside the file, so the message has to name the place that
    // was tried. The old file is therefore looked up by its own name below.
    QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    QCOMPARE(readAll(dir.filePath(QStringLiteral("Versilo Theo.theolb"))), oldBytes);
    // No temporary file is left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Versilo Theo.theolb"});
}

void TestExchangeFile::shownReference_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("shown");
    QTest::newRow("chapter and verse") << "১ শামু,৩,৪" << "১ শামু ৩:৪";
    // A book of one chapter has chapter ০ in its keys, and this chapter is left out together with
    // the colon.
    QTest::newRow("one-chapter book") << "ওবাদিয়া,০,৫" << "ওবাদিয়া ৫";
    // A Latin 0 counts as no chapter too, but the digits are shown as they came and not converted.
    QTest::newRow("Latin chapter 0") << "ওবাদিয়া,0,5" << "ওবাদিয়া 5";
    // The chapter is left out when it is 0 as a whole; a test for a ০ at its end would turn ১০:২
    // into a bare verse.
    QTest::newRow("chapter ten keeps its 0") << "মথি,১০,২" << "মথি ১০:২";
    QTest::newRow("chapter 10 in Latin digits") << "মথি,10,2" << "মথি 10:2";
    QTest::newRow("lettered verse") << "এস্থার,১,১ক" << "এস্থার ১:১ক";
    // A key without commas has no chapter or verse to set apart and is shown unchanged.
    QTest::newRow("no chapter") << "মথি" << "মথি";
}

void TestExchangeFile::shownReference()
{
    QFETCH(QString, key);
    QFETCH(QString, shown);
    QCOMPARE(ExchangeListing::shownReference(key), shown);
}

void TestExchangeFile::importListsNewAndChanged_data()
{
    QTest::addColumn<EntryKind>("kind");
    QTest::addColumn<Records>("incoming");
    QTest::addColumn<QStringList>("listed");
    // Registered: term "grace" = "Text", note মথি,১,১ = "Note", introduction 5 = "Intro".
    QTest::newRow("same text") << EntryKind::Theo << Records{{"grace", "Text"}} << QStringList{};
    // Texts are compared letter by letter, so a change from "Text" to "text" is a change to offer.
    QTest::newRow("letter case differs")
        << EntryKind::Theo << Records{{"grace", "text"}} << QStringList{"grace | grace | Text -> text"};
    QTest::newRow("new term") << EntryKind::Theo << Records{{"mercy", "m"}} << QStringList{"mercy | mercy |  -> m"};
    // Each record is compared with the registered text, not with the record before it. "one" and
    // "two" both differ from "Text" and are listed; the middle one equals it and falls out.
    QTest::newRow("same key twice")
        << EntryKind::Theo << Records{{"grace", "one"}, {"grace", "Text"}, {"grace", "two"}}
        << QStringList{"grace | grace | Text -> one", "grace | grace | Text -> two"};
    QTest::newRow("empty incoming text never empties an entry")
        << EntryKind::Theo << Records{{"grace", ""}} << QStringList{};
    // Obadiah stays before Matthew as in the file, since listing does not sort. The note on মথি
    // ১:১ has the text already registered and is missing from the rows.
    QTest::newRow("notes in file order")
        << EntryKind::Notes << Records{{"ওবাদিয়া,০,৫", "o"}, {"মথি,১,১", "Note"}, {"মথি,১০,২", "m"}}
        << QStringList{"ওবাদিয়া ৫ | ওবাদিয়া,০,৫ |  -> o", "মথি ১০:২ | মথি,১০,২ |  -> m"};
    // The records do not pass through the reader here, so it is the listing that takes "05" as 5
    // and finds the registered "Intro". The first record equals that text and is dropped.
    QTest::newRow("introductions by number")
        << EntryKind::Intros << Records{{"5", "Intro"}, {"05", "changed"}, {"0", "first"}}
        << QStringList{"Deuteronomy | 5 | Intro -> changed", "OT Introduction | 0 |  -> first"};
}

void TestExchangeFile::importListsNewAndChanged()
{
    QFETCH(EntryKind, kind);
    QFETCH(Records, incoming);
    QFETCH(QStringList, listed);
    QTemporaryDir dir;
    UserDatabase db;
    QVERIFY(db.open(dir.filePath(QStringLiteral("LB database"))));
    QVERIFY(db.writeDBtheo(QStringLiteral("grace"), QStringLiteral("Text")));
    QVERIFY(db.writeDBnotes(QStringLiteral("মথি,১,১"), QStringLiteral("Note")));
    QVERIFY(db.writeDBintros(5, QStringLiteral("Intro")));

    const Entries entries = ExchangeListing::forImport(kind, incoming, db, QStringLiteral("en"));
    QCOMPARE(describe(entries), listed);
    const QStringList tags = ExchangeListing::introTags();
    QCOMPARE(tags.size(), UserDatabase::introCount);
    // The book tag is what rows are later ordered by. For an introduction it comes from the list
    // of tags at its number, for a note from the part of the key before the first comma.
    for (const ListedEntry &entry : entries) {
        if (kind == EntryKind::Intros) {
            QCOMPARE(entry.number, entry.key.toInt());
            QCOMPARE(entry.bookTag, tags.at(entry.number));
        } else if (kind == EntryKind::Notes) {
            QCOMPARE(entry.bookTag, entry.key.section(QLatin1Char(','), 0, 0));
        }
    }
}

void TestExchangeFile::exportLists()
{
    QTemporaryDir dir;
    UserDatabase db;
    QVERIFY(db.open(dir.filePath(QStringLiteral("LB database"))));
    for (EntryKind kind : {EntryKind::Intros, EntryKind::Notes, EntryKind::Theo})
        QVERIFY(ExchangeListing::nothingToExport(kind, db));

    // Notes and terms without text are entries, so the export opens, with no row.
    QVERIFY(db.writeDBnotes(QStringLiteral("মথি,১,১"), QString()));
    // The two calls differ for an entry without text: it counts as something to export, yet it
    // gives no row.
    QVERIFY(!ExchangeListing::nothingToExport(EntryKind::Notes, db));
    QVERIFY(ExchangeListing::forExport(EntryKind::Notes, db, QString()).isEmpty());
    // An introduction without text is none.
    QVERIFY(db.writeDBintros(3, QString()));
    QVERIFY(ExchangeListing::nothingToExport(EntryKind::Intros, db));

    QVERIFY(db.writeDBintros(74, QStringLiteral("Revelation text")));
    QVERIFY(db.writeDBintros(47, QStringLiteral("NT text")));
    QVERIFY(db.writeDBintros(0, QStringLiteral("OT text")));
    QVERIFY(db.writeDBnotes(QStringLiteral("ওবাদিয়া,০,৫"), QStringLiteral("n")));
    // Written as 74, 47 and 0, they are listed by number. An export compares with nothing, so the
    // registered text is empty in each row.
    QCOMPARE(describe(ExchangeListing::forExport(EntryKind::Intros, db, QStringLiteral("en"))),
             (QStringList{"OT Introduction | 0 |  -> OT text", "NT Introduction | 47 |  -> NT text",
                          "Revelation | 74 |  -> Revelation text"}));
    const Entries notes = ExchangeListing::forExport(EntryKind::Notes, db, QString());
    QCOMPARE(describe(notes), QStringList{"ওবাদিয়া ৫ | ওবাদিয়া,০,৫ |  -> n"});
    QCOMPARE(notes.first().bookTag, QStringLiteral("ওবাদিয়া"));

    // Entries saved past the bound before there was one are left out and named.
    QVERIFY(db.writeDBintros(4, banglaText(EntrySize::maxBytes + 1)));
    QVERIFY(db.writeDBnotes(QStringLiteral("মথি,১,২"), QString(EntrySize::maxBytes + 1, QLatin1Char('n'))));
    // Exactly at the bound, so this note stays in the export while its neighbour ১:২, one byte
    // longer, is left out.
    QVERIFY(db.writeDBnotes(QStringLiteral("মথি,১,৩"), banglaText(EntrySize::maxBytes)));
    QStringList leftOut;
    // The three are 0, 47 and 74; number 3 has no text, and number 4 is too long.
    QCOMPARE(ExchangeListing::forExport(EntryKind::Intros, db, QStringLiteral("en"), &leftOut).size(), 3);
    QCOMPARE(leftOut, QStringList{"Numbers"});
    // Emptied so that "Numbers" from the introductions cannot appear in the comparison for the
    // notes.
    leftOut.clear();
    // The two are ওবাদিয়া ৫ and মথি ১:৩. The note without text, মথি ১:১, is absent from the list
    // of names, which is kept for entries that are too long.
    QCOMPARE(ExchangeListing::forExport(EntryKind::Notes, db, QString(), &leftOut).size(), 2);
    QCOMPARE(leftOut, QStringList{"মথি ১:২"});
}

void TestExchangeFile::exportThenImportThroughTheDatabase_data()
{
    QTest::addColumn<EntryKind>("kind");
    QTest::newRow("introductions") << EntryKind::Intros;
    QTest::newRow("notes") << EntryKind::Notes;
    QTest::newRow("terms") << EntryKind::Theo;
}

void TestExchangeFile::exportThenImportThroughTheDatabase()
{
    QFETCH(EntryKind, kind);
    QTemporaryDir dir;
    UserDatabase source;
    QVERIFY(source.open(dir.filePath(QStringLiteral("source"))));
    // The line break and both kinds of quotation marks would show a text that is damaged on its
    // way through SQL or through the file.
    const QString text = QStringLiteral("প্রথম লাইন\n'quoted' \"text\"");
    QVERIFY(source.writeDBintros(0, text) && source.writeDBintros(48, QStringLiteral("Matthew")));
    QVERIFY(source.writeDBnotes(QStringLiteral("মথি,১,১"), text));
    QVERIFY(source.writeDBnotes(QStringLiteral("ওবাদিয়া,০,৫"), QStringLiteral("o")));
    QVERIFY(source.writeDBtheo(QStringLiteral("it's"), text));
    QVERIFY(source.writeDBtheo(QStringLiteral("কৃপা"), QStringLiteral("k")));
    // Makes the source differ from what can be exchanged: a term without text is not exported, and
    // so it is taken out of the expected terms at the end.
    QVERIFY(source.writeDBtheo(QStringLiteral("no text"), QString()));

    Records records;
    for (const ListedEntry &entry : ExchangeListing::forExport(kind, source, QString()))
        records.append({entry.key, entry.text});
    const QString file = dir.filePath(QStringLiteral("exchange"));
    QString error;
    QVERIFY2(ExchangeFile::write(file, kind, records, &error), qPrintable(error));
    const ExchangeFile::ReadResult read = ExchangeFile::read(file, kind, isVerseKey);
    QVERIFY2(read.ok(), qPrintable(read.error));

    // Into the installation it came from: nothing is new.
    QVERIFY(ExchangeListing::forImport(kind, read.records, source, QString()).isEmpty());

    // Into another one: every entry with a text is offered, and once stored the
    // two agree.
    UserDatabase target;
    QVERIFY(target.open(dir.filePath(QStringLiteral("target"))));
    // One term is there already with another text, so for terms the import offers one new entry
    // and one changed one, and the changed one must replace "older".
    QVERIFY(target.writeDBtheo(QStringLiteral("কৃপা"), QStringLiteral("older")));
    const Entries offered = ExchangeListing::forImport(kind, read.records, target, QString());
    // Two for each kind: introductions 0 and 48, the two notes, and the terms "it's" and কৃপা.
    QCOMPARE(offered.size(), 2);
    QVERIFY(ExchangeListing::store(kind, offered, target));
    // A second object opened on the same path reads what reached the file, not what the first one
    // may still hold in memory.
    UserDatabase reloaded;
    QVERIFY(reloaded.open(target.path()));
    using Numbered = QMap<int, QString>;
    using Keyed = QMap<QString, QString>;
    // Storing one kind must leave the others alone, so the two tables not imported are expected as
    // they were: empty, or with the term "older".
    QCOMPARE(reloaded.introDict(), kind == EntryKind::Intros ? source.introDict() : Numbered());
    QCOMPARE(reloaded.notesDict(), kind == EntryKind::Notes ? source.notesDict() : Keyed());
    QMap<QString, QString> terms = source.theolDict();
    terms.remove(QStringLiteral("no text"));
    if (kind != EntryKind::Theo)
        terms = {{"কৃপা", "older"}};
    QCOMPARE(reloaded.theolDict(), terms);
}

void TestExchangeFile::orderByBook_data()
{
    QTest::addColumn<EntryKind>("kind");
    QTest::addColumn<bool>("isExport");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("expected");
    // Few introductions: the New Testament's stays between the Testaments
    // whatever stands above it.
    const QStringList intros{"48", "47", "14", "1", "0"};
    // 47 introduces the New Testament and has to stand between 14, the last Old Testament book
    // here, and 48, Matthew, although the order of books has no place for it.
    QTest::addRow("introductions, export") << EntryKind::Intros << true << intros
                                           << QStringList{"0", "1", "14", "47", "48"};
    QTest::addRow("introductions, import") << EntryKind::Intros << false << intros
                                           << QStringList{"0", "1", "14", "47", "48"};
    // Notes by book, then chapter and verse as numbers.
    const QStringList notes{"মথি,২,১", "আদি,১০,১", "আদি,২,৫", "আদি,০,৩", "আদি,২,১"};
    // Compared as text, chapter ১০ would come before chapter ২; as numbers the chapters run 0, 2,
    // 2, 10, and verse 1 of chapter 2 precedes verse 5.
    QTest::addRow("notes, export") << EntryKind::Notes << true << notes
                                   << QStringList{"আদি,০,৩", "আদি,২,১", "আদি,২,৫", "আদি,১০,১", "মথি,২,১"};
    // Notes to import keep the order of the file, so the same keys come out as they went in.
    QTest::addRow("notes, import") << EntryKind::Notes << false << notes << notes;
    QTest::addRow("terms") << EntryKind::Theo << true << QStringList{"b", "a"} << QStringList{"b", "a"};
}

void TestExchangeFile::orderByBook()
{
    QFETCH(EntryKind, kind);
    QFETCH(bool, isExport);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, expected);
    // Genesis, 2 Chronicles (last of the Hebrew Bible) and Matthew.
    const QHash<QString, QString> order{{"আদি", "0"}, {"২ বংশা", "38"}, {"মথি", "47"}};
    // Introductions 0 and 47 belong to no book and get an empty tag below, so orderByBook has to
    // place them by their number.
    const QHash<QString, QString> introTags{{"1", "আদি"}, {"14", "২ বংশা"}, {"48", "মথি"}};
    QList<ListedEntry> rows;
    for (const QString &key : keys) {
        ListedEntry row;
        row.key = key;
        // Rows that are not introductions carry -1, which is outside the range of introduction
        // numbers.
        row.number = kind == EntryKind::Intros ? key.toInt() : -1;
        row.bookTag = kind == EntryKind::Intros ? introTags.value(key) : key.section(QLatin1Char(','), 0, 0);
        rows.append(row);
    }
    // Sorts the rows in place. The places in the table are texts, "0", "38" and "47", and they
    // apply to rows through the book tag.
    ExchangeListing::orderByBook(kind, isExport, rows, order);
    QStringList ordered;
    for (const ListedEntry &row : rows)
        ordered << row.key;
    QCOMPARE(ordered, expected);
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc output is included
// after it because the class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestExchangeFile)
#include "tst_exchangefile.moc"
