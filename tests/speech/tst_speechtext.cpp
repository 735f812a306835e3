#include "speech/speechtext.h"

#include <QTest>

using Speech::PreparedSpeech;
using Speech::Script;
using Speech::Variant;

Q_DECLARE_METATYPE(Speech::Script)
Q_DECLARE_METATYPE(Speech::Variant)

namespace {
const QString adonai = QStringLiteral("\u05D0\u05B2\u05D3\u05B9\u05E0\u05B8\u05D9");
const QString bereshit = QStringLiteral("\u05D1\u05B0\u05BC\u05E8\u05B5\u05D0\u05E9\u05B4\u05C1\u05D9\u05EA"); // pointed
} // namespace

class TestSpeechText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scriptOfFirstLetter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Script>("script");
        QTest::newRow("Hebrew") << bereshit << Script::Hebrew;
        QTest::newRow("Hebrew after digits and a right-to-left mark")
            << QStringLiteral("12 \u200F") + bereshit << Script::Hebrew;
        QTest::newRow("Bangla after a quotation mark") << QStringLiteral("“আদিতে ঈশ্বর") << Script::Bangla;
        QTest::newRow("Bangla after Bangla digits") << QStringLiteral("১:১ আদিতে") << Script::Bangla;
        QTest::newRow("Greek after a bracket") << QStringLiteral("(Ἐν ἀρχῇ)") << Script::Greek;
        QTest::newRow("Syriac") << QStringLiteral("ܒܪܫܝܬ") << Script::Syriac;
        QTest::newRow("Latin letters decide nothing") << QStringLiteral("In principio") << Script::None;
        QTest::newRow("the first letter decides for the rest")
            << QStringLiteral("1 ") + bereshit + QStringLiteral("\nἘν ἀρχῇ") << Script::Hebrew;
        QTest::newRow("no letter at all") << QStringLiteral("12:3 — ()") << Script::None;
        QTest::newRow("empty") << QString() << Script::None;
    }

    void scriptOfFirstLetter()
    {
        QFETCH(QString, text);
        QFETCH(Script, script);
        QCOMPARE(Speech::scriptOfFirstLetter(text), script);
    }

    void prepareSelection_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<Variant>("variant");
        QTest::addColumn<bool>("apparatus");
        QTest::addColumn<bool>("versionColour");
        QTest::addColumn<Script>("script");
        QTest::addColumn<QString>("prepared");

        const QString verse = QStringLiteral("[আদি ১:১] আদিতে ঈশ্বর বললেন: আলো হোক");
        QTest::newRow("Bangla verse, context menu: label dropped, colon to danda")
            << verse << Variant::ContextMenu << false << false << Script::Bangla
            << QStringLiteral("আদিতে ঈশ্বর বললেন। আলো হোক");
        QTest::newRow("Bangla verse, Edit menu: the colon stays")
            << verse << Variant::EditMenu << false << false << Script::Bangla
            << QStringLiteral("আদিতে ঈশ্বর বললেন: আলো হোক");
        QTest::newRow("Bangla in the apparatus pane is not read from its context menu")
            << verse << Variant::ContextMenu << true << false << Script::None
            << QStringLiteral("আদিতে ঈশ্বর বললেন: আলো হোক");
        QTest::newRow("Bangla in the apparatus pane is read from the Edit menu")
            << verse << Variant::EditMenu << true << false << Script::Bangla
            << QStringLiteral("আদিতে ঈশ্বর বললেন: আলো হোক");
        QTest::newRow("every line loses its label; a heading becomes an empty line")
            << QStringLiteral("[[শিরোনাম]]\n[আদি ১:১] আদিতে ঈশ্বর\n[আদি ১:২] পৃথিবী ছিল ] বাকি")
            << Variant::ContextMenu << false << false << Script::Bangla
            << QStringLiteral("আদিতে ঈশ্বর\nপৃথিবী ছিল");
        QTest::newRow("a line without a label keeps its own spaces")
            << QStringLiteral("[১:১] আদিতে\n  তারপর  \n[১:২] শেষে")
            << Variant::ContextMenu << false << false << Script::Bangla
            << QStringLiteral("আদিতে\n  তারপর  \nশেষে");
        QTest::newRow("the Edit menu drops one label of the whole selection")
            << QStringLiteral("[১:১] আদিতে\n[১:২] শেষে") << Variant::EditMenu << false << false << Script::Bangla
            << QStringLiteral("আদিতে\n[১:২");
        QTest::newRow("the Edit menu reads synopsis verses without their headings")
            << QStringLiteral("[[১ রাজা ৮:১৪]] আদিতে ঈশ্বর\n[[১ রাজা ৮:১৫]] পৃথিবী ছিল ] বাকি") << Variant::EditMenu
            << false << false << Script::Bangla << QStringLiteral("আদিতে ঈশ্বর\nপৃথিবী ছিল ] বাকি");
        QTest::newRow("a heading with a Latin reference and no space")
            << QStringLiteral("[[1 K 8:14]]আদিতে") << Variant::EditMenu << false << false << Script::Bangla
            << QStringLiteral("আদিতে");
        QTest::newRow("a selection begun inside the first heading")
            << QStringLiteral("৮:১৪]] আদিতে\n[[১ রাজা ৮:১৫]] শেষে") << Variant::EditMenu << false << false
            << Script::Bangla << QStringLiteral("আদিতে\nশেষে");
        QTest::newRow("a heading's own letters are not read")
            << QStringLiteral("[[Jn 1:1 Ἐν]] আদিতে") << Variant::EditMenu << false << false << Script::Bangla
            << QStringLiteral("আদিতে");
        QTest::newRow("an unclosed heading is text")
            << QStringLiteral("[[Ἐν ἀρχῇ") << Variant::EditMenu << false << false << Script::Greek
            << QStringLiteral("[[εν αρχή");
        QTest::newRow("the letters of the label do not decide")
            << QStringLiteral("Ἐν] আদিতে") << Variant::EditMenu << false << false << Script::Bangla
            << QStringLiteral("আদিতে");
        QTest::newRow("Latin by the translator's label")
            << QStringLiteral("[Jerome] In principio creavit") << Variant::ContextMenu << false << false
            << Script::Latin << QStringLiteral("In principio creavit");
        QTest::newRow("Latin by the Italian label, any case")
            << QStringLiteral("[GIROLAMO] In principio") << Variant::EditMenu << false << false << Script::Latin
            << QStringLiteral("In principio");
        QTest::newRow("Latin by the Bangla label")
            << QStringLiteral("[যেরোম] In principio") << Variant::ContextMenu << false << false << Script::Latin
            << QStringLiteral("In principio");
        QTest::newRow("Latin by the colour of the versions")
            << QStringLiteral("creavit Deus") << Variant::ContextMenu << false << true << Script::Latin
            << QStringLiteral("creavit Deus");
        QTest::newRow("Latin letters in the text colour are not read")
            << QStringLiteral("creavit Deus") << Variant::ContextMenu << false << false << Script::None
            << QStringLiteral("creavit Deus");
        QTest::newRow("only the translator's label: Latin with nothing to read")
            << QStringLiteral("[Jerome]") << Variant::ContextMenu << false << false << Script::Latin << QString();
        QTest::newRow("Syriac") << QStringLiteral("[Peshitta] ܒܪܫܝܬ") << Variant::ContextMenu << false << false
                                << Script::Syriac << QStringLiteral("ܒܪܫܝܬ");
        QTest::newRow("Hebrew: markers and the divine name rewritten")
            << QStringLiteral("[Gn 2:4] #3#") + QStringLiteral("\u05D9\u05D5\u05D9") + QStringLiteral(" ") + bereshit
            << Variant::ContextMenu << false << false << Script::Hebrew << adonai + QStringLiteral(" ") + bereshit;
        QTest::newRow("Greek is simplified")
            << QStringLiteral("[Jn 1:1] Ἐν ἀρχῇ") << Variant::EditMenu << false << false << Script::Greek
            << QStringLiteral("εν αρχή");
    }

    void prepareSelection()
    {
        QFETCH(QString, selected);
        QFETCH(Variant, variant);
        QFETCH(bool, apparatus);
        QFETCH(bool, versionColour);
        QFETCH(Script, script);
        QFETCH(QString, prepared);
        const PreparedSpeech result = Speech::prepareSelection({selected, apparatus, versionColour}, variant);
        QCOMPARE(result.script, script);
        QCOMPARE(result.text, prepared);
        // What the menus find at every key, without preparing the text.
        if (variant == Variant::EditMenu)
            QCOMPARE(Speech::editMenuScript({selected, apparatus, versionColour}), script);
    }

    void rewriteHebrew_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("rewritten");
        const QString a = QStringLiteral("\u05D0");
        QTest::newRow("closed markers go") << a + QStringLiteral("#5#") + a + QStringLiteral("#1#") << a + a;
        QTest::newRow("an open #4 leaves its digit") << a + QStringLiteral("#4") + a << a + QStringLiteral("4") + a;
        QTest::newRow("an open #3 goes whole") << a + QStringLiteral("#3") + a << a + a;
        QTest::newRow("yod vav yod") << QStringLiteral("\u05D9\u05D5\u05D9") << adonai;
        QTest::newRow("pointed, with tevir") << QStringLiteral("\u05D9\u05B0\u05AD\u05D4\u05D5\u05B8\u05D4") << adonai;
        QTest::newRow("pointed, with revia") << QStringLiteral("\u05D9\u05B0\u05D4\u05D5\u05B8\u0597\u05D4") << adonai;
        QTest::newRow("pointed, with merkha") << QStringLiteral("\u05D9\u05B0\u05D4\u05D5\u05B8\u05A5\u05D4") << adonai;
        QTest::newRow("dalet and three yods: no dalet left")
            << a + QStringLiteral("\u05D3\u05D9\u05D9\u05D9") << a + adonai;
        QTest::newRow("three yods") << QStringLiteral("\u05D9\u05D9\u05D9 ") + a << adonai + QStringLiteral(" ") + a;
    }

    void rewriteHebrew()
    {
        QFETCH(QString, text);
        QFETCH(QString, rewritten);
        QCOMPARE(Speech::rewriteHebrew(text), rewritten);
    }

    void withoutHebrewMarks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("plain");
        QTest::newRow("points and cantillation")
            << QStringLiteral("\u05D1\u05B0\u05BC\u05E8\u05B5\u05D0\u05E9\u05B4\u05C1\u05D9\u05AA\u05EA \u05D1\u05B8\u05BC\u05E8\u05B8\u0596\u05D0")
            << QStringLiteral("\u05D1\u05E8\u05D0\u05E9\u05D9\u05EA \u05D1\u05E8\u05D0");
        QTest::newRow("maqaf and paseq part words, sof pasuq ends")
            << QStringLiteral("\u05E2\u05B7\u05DC\u05BE\u05E4\u05BC\u05B0\u05E0\u05B5\u05D9 \u05C0 \u05D6\u05D4\u05C3")
            << QStringLiteral("\u05E2\u05DC \u05E4\u05E0\u05D9   \u05D6\u05D4.");
        QTest::newRow("the reading form of the divine name") << adonai << QStringLiteral("\u05D0\u05D3\u05E0\u05D9");
        QTest::newRow("other scripts keep their marks")
            << QStringLiteral("আদিতে ἀρχῇ café") << QStringLiteral("আদিতে ἀρχῇ café");
    }

    void withoutHebrewMarks()
    {
        QFETCH(QString, text);
        QFETCH(QString, plain);
        QCOMPARE(Speech::withoutHebrewMarks(text), plain);
    }

    void beautifyGreek_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("simplified");
        // The sample's third word is written with the oxia accent, a tonos by
        // another code point: it comes out as the tonos.
        QTest::newRow("the voice test's sample")
            << QStringLiteral("Ἐν ἀρχῇ ἐπο\u1F77ησεν ὁ θεὸς τὸν οὐρανὸν καὶ τὴν γῆν.")
            << QStringLiteral("εν αρχή επο\u03AFησεν ο θεός τόν ουρανόν καί τήν γήν.");
        QTest::newRow("son") << QStringLiteral("υἱὸς") << QStringLiteral("γιός");
        QTest::newRow("εἶ before the iota row") << QStringLiteral("εἶναι") << QStringLiteral("\u03B5\u03B9ναι");
        QTest::newRow("lone vowels between spaces")
            << QStringLiteral("ἀλλ' ἐ ἱ εἰ αἱ οὐ τέλος") << QStringLiteral("αλλ'  οι οι οι οι ουκ τέλος");
        QTest::newRow("at the very start nothing is rewritten") << QStringLiteral("οὐ γάρ") << QStringLiteral("ου γάρ");
        QTest::newRow("ou with an accent after a space") << QStringLiteral("καὶ οὔ") << QStringLiteral("καί ουκ");
        QTest::newRow("koronis and its space go") << QStringLiteral("κ\u1FBD ἐγώ") << QStringLiteral("κεγώ");
        QTest::newRow("letters no row names stay") << QStringLiteral("ᾳ ῥ") << QStringLiteral("ᾳ ῥ");
        QTest::newRow("iota subscript on omega") << QStringLiteral("τῷ λόγῳ") << QStringLiteral("τώ λόγω");
    }

    void beautifyGreek()
    {
        QFETCH(QString, text);
        QFETCH(QString, simplified);
        QCOMPARE(Titbits::beautifyGreek(text), simplified);
    }

    // A search's results run to hundreds of thousands of letters, so the text
    // is composed a piece at a time: whatever the pieces, the result is that
    // of the text composed whole. Oxia (U+1F71) and a decomposed acute are the
    // letters that composing changes.
    void longGreekAsComposedWhole_data()
    {
        QTest::addColumn<QString>("text");
        const QString words = QStringLiteral("καὶ ὁ λόγος ἦν πρὸς τὸν θεόν\n").repeated(100);
        const QString oxia = QStringLiteral("\u1F71ρχ\u1F75 ");
        const QString decomposed = QStringLiteral("\u03B1\u0301\u03B3\u03B9\u03BF\u03C2 ");
        QTest::newRow("uncomposed first") << oxia + words;
        QTest::newRow("uncomposed last") << words + oxia.trimmed();
        QTest::newRow("uncomposed in the middle") << words + oxia + decomposed + words;
        // The acute falls where a piece would end; the piece ends at the space
        // before its letter.
        QString cut = words.left(2047);
        cut[2046] = QLatin1Char(' ');
        cut += decomposed + words;
        QTest::newRow("acute where a piece ends") << cut;
        QTest::newRow("no space for a long way")
            << words + QStringLiteral("\u03B1\u0301").repeated(3000) + words;
    }

    void longGreekAsComposedWhole()
    {
        QFETCH(QString, text);
        const QString whole = text.normalized(QString::NormalizationForm_C);
        QVERIFY(whole != text);
        QCOMPARE(Titbits::beautifyGreek(text), Titbits::beautifyGreek(whole));
    }

    void speechTag()
    {
        const QString tag = Speech::makeSpeechTag(QStringLiteral("Bengali - bn_BD"), QStringLiteral("আদিতে"));
        const auto pieces = Speech::splitSpeechTag(tag);
        QVERIFY(pieces);
        QCOMPARE(pieces->first, QStringLiteral("Bengali - bn_BD"));
        QCOMPARE(pieces->second, QStringLiteral("আদিতে"));
        // A text that holds the separator itself is never spoken.
        QVERIFY(!Speech::splitSpeechTag(Speech::makeSpeechTag(QStringLiteral("v"), QStringLiteral("a\x10") + QStringLiteral("b"))));
        QVERIFY(!Speech::splitSpeechTag(QStringLiteral("no separator")));
    }
};

QTEST_APPLESS_MAIN(TestSpeechText)

#include "tst_speechtext.moc"
