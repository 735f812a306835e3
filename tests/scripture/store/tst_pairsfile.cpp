#include "scripture/store/pairsfile.h"

#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {
QByteArray int32(qint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray record(const QByteArray &key, const QByteArray &text)
{
    return int32(qint32(key.size())) + key + int32(qint32(text.size())) + text;
}

PairsFile::Options inChunks(int chunks)
{
    PairsFile::Options options;
    options.chunks = chunks;
    return options;
}

QString oneReplacementPerRun(QString text)
{
    const QString two(2, QChar::ReplacementCharacter);
    while (text.contains(two))
        text.replace(two, QString(QChar::ReplacementCharacter));
    return text;
}
} // namespace

class TestPairsFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsLittleEndianRecords()
    {
        // N = 1: two records; the second has an empty key and an empty text,
        // and the bytes after the last record are not read.
        const QByteArray key = QStringLiteral("মথি,১,১").toUtf8();
        const QByteArray text = QStringLiteral("(যিশু খ্রিষ্টের বংশতালিকা।)").toUtf8();
        const QByteArray bytes = int32(1) + record(key, text) + record({}, {}) + "trailing bytes";
        const PairsFile::Result result = PairsFile::decode(bytes, QStringLiteral("fixture"));
        QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
        QCOMPARE(result.arrayPair.size(), 2);
        QCOMPARE(result.arrayPair.at(0).Left, QStringLiteral("মথি,১,১"));
        QCOMPARE(result.arrayPair.at(0).Right, QStringLiteral("(যিশু খ্রিষ্টের বংশতালিকা।)"));
        QCOMPARE(result.arrayPair.at(1).Left, QString());
        QCOMPARE(result.arrayPair.at(1).Right, QString());
        QCOMPARE(result.searchPair.size(), 2);
        QCOMPARE(result.searchPair.at(0).Left, result.arrayPair.at(0).Left);
        // Brackets and danda become blanks and one blank pads each end.
        QCOMPARE(result.searchPair.at(0).Right, QStringLiteral("  যিশু খ্রিষ্টের বংশতালিকা   "));
        QCOMPARE(result.searchPair.at(1).Right, QStringLiteral("  "));
    }

    void singleRecordWhenTheCountIsZero()
    {
        const QByteArray bytes = int32(0) + record("k", QStringLiteral("জগৎ").toUtf8());
        const PairsFile::Result result = PairsFile::decode(bytes, QStringLiteral("fixture"));
        QCOMPARE(result.arrayPair.size(), 1);
        QCOMPARE(result.arrayPair.at(0).Right, QStringLiteral("জগৎ"));
        QCOMPARE(result.searchPair.at(0).Right, QStringLiteral(" জগত "));
    }

    void encodeRoundTrips()
    {
        const QList<Pair> records{{QStringLiteral("যুদা,০,৩"), QStringLiteral("“প্রিয়জনেরা,” — বিশ্বাস!")},
                                  {QStringLiteral("দা,৩,২৪/৯১"), QString()}};
        const QByteArray bytes = PairsFile::encode(records);
        QCOMPARE(bytes.left(4), int32(1));
        const PairsFile::Result result = PairsFile::decode(bytes, QStringLiteral("fixture"));
        QCOMPARE(result.arrayPair.size(), 2);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(result.arrayPair.at(i).Left, records.at(i).Left);
            QCOMPARE(result.arrayPair.at(i).Right, records.at(i).Right);
        }
        QCOMPARE(result.searchPair.at(0).Right, QStringLiteral("  প্রিয়জনেরা") + QString(5, QLatin1Char(' ')) + QStringLiteral("বিশ্বাস  "));
    }

    // Keys and texts are decoded as they stand, whichever way the decoder
    // goes: damaged bytes become U+FFFD (how many per damaged run is the
    // decoder's affair, so runs count as one here), and a U+FEFF is a
    // character of the field wherever it stands, not a mark of byte order.
    void decoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("decoded");
        auto row = [](const char *name, const QString &text) { QTest::newRow(name) << text.toUtf8() << text; };
        row("ascii", QStringLiteral("In the beginning (1:1)"));
        row("bangla", QStringLiteral("আদিতে ঈশ্বর আকাশ ও পৃথিবী সৃষ্টি করলেন। জগৎ"));
        row("two-byte", QStringLiteral("Genesi è ἐν ἀρχῇ α-ω"));
        row("hebrew and syriac", QStringLiteral("בְּרֵאשִׁית א-\uFB28 ܒܪܫܝܬ"));
        row("four-byte", QStringLiteral("a \U0001F54A b"));
        row("empty", QString());
        QTest::newRow("leading U+FEFF") << QByteArray("\xEF\xBB\xBFtext") << QStringLiteral("\uFEFFtext");
        QTest::newRow("leading U+FEFF, Bangla") << QByteArray("\xEF\xBB\xBF\xE0\xA6\x86") << QStringLiteral("\uFEFFআ");
        QTest::newRow("leading U+FEFF, four-byte") << QByteArray("\xEF\xBB\xBF\xF0\x9F\x95\x8A") << QStringLiteral("\uFEFF\U0001F54A");
        QTest::newRow("U+FEFF alone") << QByteArray("\xEF\xBB\xBF") << QStringLiteral("\uFEFF");
        QTest::newRow("inner U+FEFF") << QByteArray("te\xEF\xBB\xBFxt") << QStringLiteral("te\uFEFFxt");
        QTest::newRow("cut sequence") << QByteArray("ab\xE0\xA6") << QStringLiteral("ab\uFFFD");
        QTest::newRow("stray continuation") << QByteArray("a\x80" "b") << QStringLiteral("a\uFFFDb");
        QTest::newRow("overlong") << QByteArray("\xC0\xAF") << QStringLiteral("\uFFFD");
        QTest::newRow("surrogate") << QByteArray("a\xED\xA0\x80") << QStringLiteral("a\uFFFD");
        QTest::newRow("overlong of three bytes") << QByteArray("\xE0\x80\xAF") << QStringLiteral("\uFFFD");
        QTest::newRow("three bytes, a letter in the middle") << QByteArray("\xE0" "A" "\x86") << QStringLiteral("\uFFFDA\uFFFD");
        QTest::newRow("three bytes, a lead byte at the end") << QByteArray("\xE0\xA6\xE0\xA6\x86") << QStringLiteral("\uFFFDআ");
    }

    void decoding()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, decoded);
        // The same bytes as key and as text of one record, then a record that
        // starts the same way, so that nothing of one field runs into the next.
        const PairsFile::Result result =
            PairsFile::decode(int32(1) + record(bytes, bytes) + record(bytes, "k"), QStringLiteral("fixture"));
        QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
        QCOMPARE(oneReplacementPerRun(result.arrayPair.at(0).Left), decoded);
        QCOMPARE(oneReplacementPerRun(result.arrayPair.at(0).Right), decoded);
        QCOMPARE(oneReplacementPerRun(result.arrayPair.at(1).Left), decoded);
        QCOMPARE(result.arrayPair.at(1).Right, QStringLiteral("k"));
        QCOMPARE(result.searchPair.at(0).Left, result.arrayPair.at(0).Left);
    }

    void damagedFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("mentions");
        const QByteArray good = int32(1) + record("a", "alpha") + record("b", "beta");
        QTest::newRow("empty file") << QByteArray() << "byte 0";
        QTest::newRow("short header") << QByteArray("\x01\x00", 2) << "byte 0";
        QTest::newRow("truncated text") << good.left(good.size() - 1) << "Record 1 ";
        QTest::newRow("truncated length") << good.left(good.size() - 6) << "byte";
        QTest::newRow("negative length") << int32(0) + int32(-5) + QByteArray(16, 'x') << "-5";
        QTest::newRow("oversized length") << int32(0) + int32(1000) + QByteArray(16, 'x') << "1000";
        QTest::newRow("negative count") << int32(-7) + QByteArray(16, 'x') << "records";
        QTest::newRow("count beyond the file") << int32(1000000) + record("a", "b") << "records";
    }

    void damagedFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, mentions);
        const PairsFile::Result result = PairsFile::decode(bytes, QStringLiteral("LBcontent.orvelpairs"));
        QVERIFY(result.error.contains(QStringLiteral("“LBcontent.orvelpairs”")));
        QVERIFY2(result.error.contains(mentions), qPrintable(result.error));
        // No partial text: the records read before the fault are dropped too.
        QVERIFY(result.arrayPair.isEmpty());
        QVERIFY(result.searchPair.isEmpty());
    }

    // Large files are decoded in chunks side by side, each into its own part
    // of the buffers: the records must come out as one chunk gives them, none
    // lost or doubled at a boundary, none written over by the next chunk. The
    // mixed texts go both ways through the decoder; ASCII fills every unit of
    // the room its bytes give, so a chunk placed too early overwrites the one
    // before.
    void chunksDecodeAsOne_data()
    {
        QTest::addColumn<int>("chunks");
        QTest::addColumn<QList<QByteArray>>("texts");
        const QList<QByteArray> mixed{QStringLiteral("আদিতে ঈশ্বর আকাশ ও পৃথিবী সৃষ্টি করলেন।").toUtf8(),
                                      QByteArray("In the beginning (1:1)"),
                                      QStringLiteral("a \U0001F54A b").toUtf8(),
                                      QByteArray("\xEF\xBB\xBFtext"),
                                      QByteArray("ab\xE0\xA6"),
                                      QByteArray()};
        const QList<QByteArray> ascii{QByteArray("In the beginning (1:1)"), QByteArray("k"), QByteArray()};
        QTest::newRow("two, mixed") << 2 << mixed;
        QTest::newRow("three, mixed") << 3 << mixed;
        QTest::newRow("seven, ASCII") << 7 << ascii;
        QTest::newRow("one per record, ASCII") << 1000 << ascii;
    }

    void chunksDecodeAsOne()
    {
        QFETCH(int, chunks);
        QFETCH(QList<QByteArray>, texts);
        const int records = 240;
        // The text length of record `damaged` runs past the end of the file.
        auto file = [&](int damaged) {
            QByteArray bytes = int32(records - 1);
            for (int i = 0; i < records; ++i) {
                const QByteArray key = QStringLiteral("মথি,%1,%2").arg(i / 10).arg(i).toUtf8();
                const QByteArray &text = texts.at(i % texts.size());
                bytes += int32(qint32(key.size())) + key + int32(i == damaged ? 1000000 : qint32(text.size())) + text;
            }
            return bytes;
        };
        const QByteArray bytes = file(-1);
        const PairsFile::Result one = PairsFile::decode(bytes, QStringLiteral("fixture"), inChunks(1));
        const PairsFile::Result split = PairsFile::decode(bytes, QStringLiteral("fixture"), inChunks(chunks));
        QVERIFY2(split.error.isEmpty(), qPrintable(split.error));
        QCOMPARE(one.arrayPair.size(), records);
        QCOMPARE(split.arrayPair.size(), records);
        QCOMPARE(split.searchPair.size(), records);
        for (int i = 0; i < records; ++i) {
            QCOMPARE(split.arrayPair.at(i).Left, one.arrayPair.at(i).Left);
            QCOMPARE(split.arrayPair.at(i).Right, one.arrayPair.at(i).Right);
            QCOMPARE(split.searchPair.at(i).Left, one.searchPair.at(i).Left);
            QCOMPARE(split.searchPair.at(i).Right, one.searchPair.at(i).Right);
        }
        QCOMPARE(split.arrayPair.constLast().Left, QStringLiteral("মথি,23,239"));
        QCOMPARE(split.arrayPair.at(120).Right, QString::fromUtf8(texts.at(0)));

        // A length that runs past the end of the file in one of the last
        // records is the same fault, named the same way, however the records
        // are split, and still drops them all.
        const QByteArray damaged = file(records - 3);
        const PairsFile::Result damagedOne = PairsFile::decode(damaged, QStringLiteral("fixture"), inChunks(1));
        const PairsFile::Result damagedSplit = PairsFile::decode(damaged, QStringLiteral("fixture"), inChunks(chunks));
        QVERIFY2(damagedOne.error.contains(QStringLiteral("Record %1 ").arg(records - 3)), qPrintable(damagedOne.error));
        QCOMPARE(damagedSplit.error, damagedOne.error);
        QVERIFY(damagedSplit.arrayPair.isEmpty());
        QVERIFY(damagedSplit.searchPair.isEmpty());
    }

    // Decoded in chunks, the joined texts are the ones a plain walk over the
    // records writes, wherever the chunks' borders fall, and every key has its
    // hash in its place.
    void joinedTexts_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("ntStart");
        QTest::addColumn<int>("chunks");
        QTest::newRow("one chunk") << 10 << 4 << 1;
        QTest::newRow("divider inside a chunk") << 10 << 4 << 3;
        QTest::newRow("divider at a chunk's start") << 10 << 5 << 2;
        QTest::newRow("divider before the first record") << 10 << 0 << 4;
        QTest::newRow("divider before the last record") << 10 << 9 << 4;
        QTest::newRow("no New Testament") << 10 << 10 << 3;
        QTest::newRow("a chunk for each record") << 7 << 3 << 7;
        QTest::newRow("more chunks than records") << 3 << 1 << 8;
        QTest::newRow("one record") << 1 << 1 << 2;
        QTest::newRow("chunks of this machine") << 5000 << 3000 << 0;
    }

    void joinedTexts()
    {
        QFETCH(int, records);
        QFETCH(int, ntStart);
        QFETCH(int, chunks);
        QList<Pair> list;
        QString expected;
        for (int i = 0; i < records; ++i) {
            // Texts of differing lengths, one of them empty, one damaged.
            QString text = i % 5 == 2 ? QString() : QStringLiteral("পদ%1").arg(i).repeated(1 + i % 3);
            // The New Testament's keys begin with "nt", each of them.
            list.append({QStringLiteral("%1%2").arg(i < ntStart ? "ot" : "nt").arg(i), text});
            if (i == ntStart)
                expected += QStringLiteral("NTdividerFromOT ");
            expected += text + QLatin1Char(' ');
        }
        if (ntStart < records)
            expected.chop(1);
        else
            expected += QStringLiteral("NTdividerFromOT");
        PairsFile::Options options;
        options.chunks = chunks;
        options.divider = QLatin1StringView("NTdividerFromOT");
        options.dividerBefore = [](QStringView key) { return key.startsWith(u"nt"); };
        options.keyHash = [](QStringView key) { return qHash(key, 7); };
        const PairsFile::Result result = PairsFile::decode(PairsFile::encode(list), QStringLiteral("fixture"), options);
        QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
        QCOMPARE(result.textBuffer, expected);
        QCOMPARE(result.dividerAt, ntStart);
        for (int i = 0; i < records; ++i) {
            QCOMPARE(result.arrayPair.at(i).Right, list.at(i).Right);
            QCOMPARE(result.keyHashes[i], qHash(list.at(i).Left, 7));
        }
    }

    void missingFileNamesThePath()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("LBcontent.orvelpairs"));
        const PairsFile::Result result = PairsFile::read(path);
        QVERIFY(result.error.contains(path));
        QVERIFY(result.arrayPair.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPairsFile)
#include "tst_pairsfile.moc"
