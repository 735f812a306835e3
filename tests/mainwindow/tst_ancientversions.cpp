#include "mainwindowfixture.h"
#include "genesisoneone.h"
#include "typing.h"
#include "controls/appearance.h"
#include "localization/catalogue.h"
#include "localization/localizedtext.h"
#include "mainwindow/fonts.h"
#include "pagekit/listbox.h"
#include "pagekit/textmarks.h"
#include "mainwindow/mainwin.h"
#include "mainwindow/pages/reading/readingpage.h"
#include "mainwindow/pages/versions/ancientversions.h"
#include "mainwindow/pages/wordsearch/wordpage.h"
#include "refwindows/referencelinks.h"
#include "scripture/store/booktables.h"
#include "scripture/store/scripturestore.h"
#include "search/wordentry.h"
#include "settings/settings.h"
#include "typefaces/families.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

namespace {

mainWin &window()
{
    return mainWin::instance();
}

std::array<bool, 8> flags(const QList<int> &on)
{
    std::array<bool, 8> f{};
    for (int i : on)
        f[size_t(i)] = true;
    return f;
}

QTextBlock blockStartingWith(const QTextDocument *document, const QString &start)
{
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QString text = block.text();
        // Right-to-left lines open with a mark of direction and an isolate.
        text.remove(QChar(0x200F)).remove(QChar(0x2066));
        if (text.startsWith(start))
            return block;
    }
    return {};
}

QTextCharFormat formatAt(const QTextBlock &block, int offset)
{
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + offset + 1);
    return cursor.charFormat();
}

QString family(const QTextCharFormat &format)
{
    const QStringList families = format.fontFamilies().toStringList();
    return families.isEmpty() ? QString() : families.constFirst();
}

void setDark(bool dark)
{
    QPalette palette = QApplication::style()->standardPalette();
    if (dark) {
        palette.setColor(QPalette::Window, QColor(0x2D2D2D));
        palette.setColor(QPalette::Base, QColor(0x1E1E1E));
        palette.setColor(QPalette::WindowText, Qt::white);
        palette.setColor(QPalette::Text, Qt::white);
    }
    QApplication::setPalette(palette);
    QCoreApplication::processEvents();
}

} // namespace

class TestAncientVersions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        QVERIFY2(MainWindowFixture::prepare({.privateFonts = true}, &error), qPrintable(error));
        QVERIFY2(MainWindowFixture::show({.windowSize = QSize(1000, 760)}, &error), qPrintable(error));
        mainWin &win = window();
        win.initingStart = false;
        // The window's language routines fill the pages' lists; here the pages
        // fill them themselves.
        win.reading().fillBooks();
        win.word().SetLanguage();
        win.word().SetMenusLanguage(false);
        for (QCheckBox *box : {win.reading().extraRefs, win.reading().extraNotes, win.reading().extraTheo,
                               win.word().extraRefsWords, win.word().extraNotesWord, win.word().extraTheoWord})
            box->setChecked(false);
        win.reading().extraLang->setChecked(true);
        win.word().extraLangWord->setChecked(true);
    }

    void cleanup()
    {
        setDark(false);
    }

    // Genesis 1:1 chosen on the reading or the word page: under the Bangla the
    // Hebrew stands right to left in the Hebrew face, then each version that is
    // on, in flag order, and an empty line closes the block in the plain colour.
    void linesUnderTheChosenVerse_data()
    {
        QTest::addColumn<int>("pageIndex");
        QTest::addColumn<QList<int>>("on");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QStringList>("labels");
        const QString sample = QStringLiteral(" (sample text)");
        QTest::newRow("reading, Hebrew and Vulgate") << 0 << QList<int>{5} << false
            << QStringList{"[Original text 1:1]", "[Jerome 1:1]" + sample};
        QTest::newRow("reading, Vulgate off") << 0 << QList<int>{} << false << QStringList{"[Original text 1:1]"};
        QTest::newRow("reading, every version, dark") << 0 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7} << true
            << QStringList{"[Original text 1:1]", "[LXX 1:1]" + sample, "[Targum Onkelos 1:1]" + sample,
                           "[Targum Neophiti 1:1]" + sample, "[Jerome 1:1]" + sample};
        // The word page's labels carry the book of the verse it shows, by the
        // short tag its verse line opens with.
        const QString tag = Titbits::latinBooksTags.value(0);
        QVERIFY(!tag.isEmpty());
        QTest::newRow("word page, Hebrew and Vulgate") << 1 << QList<int>{5} << false
            << QStringList{"[Original text " + tag + " 1:1]", "[Jerome " + tag + " 1:1]" + sample};
        QTest::newRow("word page, Vulgate off") << 1 << QList<int>{} << false
            << QStringList{"[Original text " + tag + " 1:1]"};
    }
    void linesUnderTheChosenVerse()
    {
        QFETCH(int, pageIndex);
        QFETCH(QList<int>, on);
        QFETCH(bool, dark);
        QFETCH(QStringList, labels);
        Settings::set<PrefsField::pVersions>(flags(on));
        setDark(dark);
        QVERIFY(pageIndex == 0 ? chooseOnReadingPage() : !chooseOnWordPage().isEmpty());
        const QTextEdit *area = pageIndex == 0 ? window().reading().NotesFld : window().word().notesOtherFld;
        const QTextDocument *document = area->document();
        const QString text = area->toPlainText();

        // Each label once, in this order, and no other version line.
        qsizetype last = -1;
        for (const QString &label : std::as_const(labels)) {
            const qsizetype at = text.indexOf(label);
            QVERIFY2(at > last, qPrintable(label + QStringLiteral(" in: ") + text));
            last = at;
        }
        QCOMPARE(text.count(QLatin1Char('[')), labels.size());

        // The Hebrew under its label, right to left in the Hebrew face.
        const QTextBlock hebrewLabel = blockStartingWith(document, labels.first());
        QVERIFY(hebrewLabel.isValid());
        // Its label isolated from the line's direction, so that it reads as written.
        QCOMPARE(hebrewLabel.text(), QChar(0x200F) + (QChar(0x2066) + labels.first() + QChar(0x2069)) + QLatin1Char(' '));
        const QTextBlock hebrew = hebrewLabel.next();
        VersionTexts texts(QStringLiteral(VERSILO_RESOURCES));
        QCOMPARE(hebrew.text(), texts.file(QStringLiteral("GenesisM")).verse(QStringLiteral("Gen|1|1|")));
        QCOMPARE(hebrew.textDirection(), Qt::RightToLeft);
        QCOMPARE(hebrew.blockFormat().alignment(), Qt::AlignRight | Qt::AlignAbsolute);
        QCOMPARE(hebrewLabel.blockFormat().alignment(), Qt::AlignRight | Qt::AlignAbsolute);
        QCOMPARE(family(formatAt(hebrew, 0)), Titbits::hebrewFontName);
        QCOMPARE(formatAt(hebrew, 0).foreground().color(), QColor(VersionColors::verse(dark)));
        QCOMPARE(formatAt(hebrewLabel, 2).foreground().color(), QColor(VersionColors::label(dark)));
        // The verse carries the mark the speech menus tell it by; its label does not.
        QVERIFY(TextMarks::isAncientVersion(formatAt(hebrew, 0)));
        QVERIFY(!TextMarks::isAncientVersion(formatAt(hebrewLabel, 2)));

        // A Latin line: label and verse on one left-aligned line, no Hebrew face.
        if (on.contains(5)) {
            const QTextBlock latin = blockStartingWith(document, labels.last());
            QVERIFY(latin.isValid());
            QCOMPARE(latin.text(), labels.last() + QStringLiteral(" In principio creavit Deus cælum et terram."));
            QCOMPARE(latin.blockFormat().alignment(), Qt::AlignLeft | Qt::AlignAbsolute);
            QCOMPARE(formatAt(latin, 1).foreground().color(), QColor(VersionColors::label(dark)));
            const QTextCharFormat verse = formatAt(latin, int(labels.last().size()) + 2);
            QCOMPARE(verse.foreground().color(), QColor(VersionColors::verse(dark)));
            QVERIFY(TextMarks::isAncientVersion(verse));
            QVERIFY(family(verse) != Titbits::hebrewFontName);
        } else {
            QVERIFY(!text.contains(QStringLiteral("Jerome")));
        }

        // The block ends in an empty left-aligned line whose colour is the plain one.
        const QTextBlock closing = document->lastBlock();
        QVERIFY(closing.text().isEmpty());
        QCOMPARE(closing.blockFormat().alignment(), Qt::AlignLeft | Qt::AlignAbsolute);
        QTextCursor end(const_cast<QTextDocument *>(document));
        end.movePosition(QTextCursor::End);
        const QColor plain = dark ? QColor(Qt::white) : Appearance::textColor(area);
        QCOMPARE(end.charFormat().foreground().color(), plain);
        QVERIFY(!TextMarks::isAncientVersion(end.charFormat()));
    }

    // Unticking the languages box takes the block away; the versions' flags alone do not.
    void languagesBoxDecides()
    {
        Settings::set<PrefsField::pVersions>(flags({5}));
        ReadingPage &p = window().reading();
        p.extraRefs->click();
        QVERIFY(chooseOnReadingPage());
        QVERIFY(p.NotesFld->toPlainText().contains(QStringLiteral("[Jerome 1:1]")));
        // The apparatus that follows marks references as links; the labels of
        // the versions are none and keep their colour.
        const QTextBlock jerome = blockStartingWith(p.NotesFld->document(), QStringLiteral("[Jerome 1:1]"));
        for (int at = 0; at < jerome.position() + jerome.length(); ++at)
            QVERIFY2(!ReferenceLinks::isLinkAt(p.NotesFld, at), qPrintable(QString::number(at)));
        QCOMPARE(formatAt(jerome, 1).foreground().color(), QColor(VersionColors::label(false)));
        p.extraLang->click();
        QVERIFY(!p.NotesFld->toPlainText().contains(QStringLiteral("[Original text")));
        QVERIFY(!p.NotesFld->toPlainText().contains(QStringLiteral("[Jerome")));
        p.extraLang->click();
        p.extraRefs->click();
        QVERIFY(p.extraLang->isChecked() && !p.extraRefs->isChecked());
    }

    // A New Testament verse: the Greek source line left to right in the pane's
    // face, the Peshitta right to left in the Syriac face, then the Vulgate.
    void newTestamentLines()
    {
        QVERIFY(!Titbits::syriacFontName.isEmpty());
        QTextEdit area;
        VersionContext context;
        context.versions = flags({6, 7});
        VersionTexts texts(QStringLiteral(VERSILO_RESOURCES));
        AncientVersions(context, texts).addGreekHebrew(QStringLiteral("Matthew 1:1"), &area);
        const QTextDocument *document = area.document();
        QCOMPARE(area.toPlainText().count(QLatin1Char('[')), 3);
        const QTextBlock greek = blockStartingWith(document, QStringLiteral("[Original text 1:1]"));
        QCOMPARE(greek.blockFormat().alignment(), Qt::AlignLeft | Qt::AlignAbsolute);
        QVERIFY(family(formatAt(greek, int(greek.text().size()) - 2)).isEmpty());
        const QTextBlock peshitta = blockStartingWith(document, QStringLiteral("[Peshitta 1:1]")).next();
        QCOMPARE(peshitta.text(), texts.file(QStringLiteral("PeshittaNT.txt")).verse(QStringLiteral("Mat|1|1|")));
        QCOMPARE(peshitta.blockFormat().alignment(), Qt::AlignRight | Qt::AlignAbsolute);
        QCOMPARE(peshitta.textDirection(), Qt::RightToLeft);
        const QString face = Titbits::syriacScript == 0 ? Titbits::syriacWesternFontName : Titbits::syriacFontName;
        QCOMPARE(family(formatAt(peshitta, 0)), face);
        const QTextBlock latin = blockStartingWith(document, QStringLiteral("[Jerome 1:1]"));
        QVERIFY(latin.isValid());
        QVERIFY(latin.blockNumber() > peshitta.blockNumber());
        QCOMPARE(latin.blockFormat().alignment(), Qt::AlignLeft | Qt::AlignAbsolute);
    }

    // In Bangla only the source-language label that opens the pane takes the
    // Bangla face: the labels after it, and the same label in a pane that
    // already holds text, keep the pane's face.
    void banglaLabelFace()
    {
        QTextEdit area;
        VersionContext context;
        context.bangla = true;
        context.versions = flags({5});
        VersionTexts texts(QStringLiteral(VERSILO_RESOURCES));
        const AncientVersions versions(context, texts);
        const QString original = QLatin1Char('[') + txt::Titbits::kOriginalTxt(QStringLiteral("bn"));
        const QString jerome = QLatin1Char('[') + txt::mainWin::kShortVulgata(QStringLiteral("bn"));
        QVERIFY(original != QStringLiteral("[Original text "));

        versions.addGreekHebrew(QStringLiteral("আদিপুস্তক ১:১"), &area);
        const QTextBlock first = blockStartingWith(area.document(), original + QStringLiteral("১:১]"));
        QVERIFY(first.isValid());
        QCOMPARE(family(formatAt(first, 2)), Titbits::banglaFamily());
        const QTextBlock latin = blockStartingWith(area.document(), jerome + QStringLiteral("১:১]"));
        QVERIFY(latin.isValid());
        QVERIFY(family(formatAt(latin, 2)).isEmpty());

        const int before = area.document()->blockCount();
        versions.addGreekHebrew(QStringLiteral("আদিপুস্তক ১:১"), &area);
        const QTextBlock again = area.document()->findBlockByNumber(before - 1);
        QVERIFY(again.text().contains(original));
        QVERIFY(family(formatAt(again, 2)).isEmpty());
    }

    // The reading page with Hebrew, Greek, Aramaic and Latin lines under Genesis 1:1.
    void picture()
    {
        Settings::set<PrefsField::pVersions>(flags({0, 1, 2, 5}));
        // Wide enough for the apparatus pane to show the whole block.
        window().resize(1600, 1000);
        QVERIFY(chooseOnReadingPage());
        QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
        const QString path = QStringLiteral(SCREENSHOT_DIR "/ancient_versions_reading.png");
        QVERIFY(window().grab().save(path));
        setDark(true);
        QVERIFY(chooseOnReadingPage());
        const QString dark = QStringLiteral(SCREENSHOT_DIR "/ancient_versions_pane_dark.png");
        QVERIFY(window().reading().NotesFld->grab().save(dark));
    }
};

MAINWINDOW_TEST_MAIN(TestAncientVersions)
#include "tst_ancientversions.moc"
