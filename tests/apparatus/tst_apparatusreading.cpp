/*
 * Fills the panes of the real main window's reading page with a verse and its apparatus, then
 * checks the text and saves a picture. The fixture prepares and shows the window once; after that
 * each test calls the same filling step for itself, so either can run alone. That step searches
 * the store for a suitable verse, adds a user's note to it and writes to the page's own widgets.
 */
#include "mainwindowfixture.h"
#include "mainwindow/mainwin.h"
#include "mainwindow/pages/apparatus/apparatus.h"
#include "mainwindow/pages/apparatus/apparatustext.h"
#include "mainwindow/pages/reading/readingpage.h"

#include "localization/localizedtext.h"
#include "refwindows/referencelinks.h"
#include "scripture/store/scripturestore.h"

#include <QCheckBox>
#include <QDir>
#include <QStackedWidget>
#include <QTest>
#include <QTextEdit>

// The reading page's own panes, filled as the page will fill them when a
// verse of its list is chosen.
class tst_ApparatusReading : public QObject
{
    Q_OBJECT

    QMap<QString, QString> notes;
    // Stays empty, so the theological words found come from the store.
    const QMap<QString, QString> terms;
    // Both the search's counter and its result; each fill starts it again from 0.
    qsizetype verse = -1;

    // The reading page with the first verse whose apparatus has every section,
    // a note of the user's own among them.
    void fillPanes()
    {
        // Checks in here return from this function only, so callers must look at
        // currentTestFailed() before going on.
        const ScriptureStore &store = ScriptureStore::instance();
        ReadingPage &page = mainWin::instance().reading();
        // Removes the note of an earlier fill, which could otherwise help a verse to pass the
        // search.
        notes.clear();
        for (verse = 0; verse < store.arrayPair.size(); ++verse) {
            const QString plain = Apparatus::build({store, notes, terms}, verse, Apparatus::readingTermText(store, verse),
                                                   {true, true, true}, false, QString())
                                      .plainText();
            if (plain.contains(QStringLiteral("Related texts")) && plain.contains(QStringLiteral("Biblical notes"))
                && plain.contains(QStringLiteral("Theological words")))
                break;
        }
        // The loop ends with verse equal to the size when nothing matched.
        QVERIFY(verse < store.arrayPair.size());
        const QString key = store.arrayPair.at(verse).Left;
        notes.insert(key, QStringLiteral("আমার নিজের টীকা (যোহন ৩:১৬)"));
        QString passage;
        // Four rows make the passage: a verse at index 10 takes 10 to 13, so three more rows must
        // follow it.
        for (qsizetype i = verse; i < verse + 4; ++i)
            passage += store.arrayPair.at(i).Right.trimmed() + QLatin1Char('\n');
        page.bibleFld->setPlainText(passage);
        for (QCheckBox *box : {page.extraRefs, page.extraNotes, page.extraTheo})
            box->setChecked(true);
        // The menu's function keeps this copy, as the member changes during the next search.
        const qsizetype shown = verse;
        Apparatus::installPaneMenu(page.NotesFld, store, [shown] { return Apparatus::PaneContext{{shown, {}, false}, true, true}; });
        page.NotesFld->clear();
        Apparatus::AddNotes(page.NotesFld, {store, notes, terms}, verse, Apparatus::readingTermText(store, verse),
                            {true, true, true});
    }

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        QVERIFY2(MainWindowFixture::prepare({}, &error), qPrintable(error));
        QVERIFY2(MainWindowFixture::show({.windowSize = QSize(1100, 700), .page = 0}, &error), qPrintable(error));
    }

    void readingPageApparatus()
    {
        fillPanes();
        // A failed check in fillPanes has not ended this test, so it is ended here.
        if (QTest::currentTestFailed())
            return;
        const QTextEdit *pane = mainWin::instance().reading().NotesFld;
        const QString text = pane->toPlainText();
        QVERIFY(text.startsWith(QStringLiteral("Related texts")));
        QVERIFY(text.contains(QStringLiteral("Biblical notes")));
        QVERIFY(text.contains(QStringLiteral("] আমার নিজের টীকা")));
        QVERIFY(!ReferenceLinks::linksOf(pane).isEmpty());
    }

    void picture()
    {
        // Filled anew, so the picture does not depend on the test before it.
        fillPanes();
        if (QTest::currentTestFailed())
            return;
        QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
        QVERIFY(mainWin::instance().grab().save(QStringLiteral(SCREENSHOT_DIR "/reading-apparatus.png")));
    }
};

MAINWINDOW_TEST_MAIN(tst_ApparatusReading)
#include "tst_apparatusreading.moc"
