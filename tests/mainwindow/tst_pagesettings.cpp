#include "mainwindowfixture.h"

#include "localization/localizedtext.h"
#include "mainwindow/mainwin.h"
#include "mainwindow/pages/reading/readingpage.h"
#include "mainwindow/pages/synopsis/synopsispage.h"
#include "mainwindow/pages/wordsearch/wordpage.h"
#include "scripture/store/scripturestore.h"
#include "settings/prefsrecord.h"
#include "settings/settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTextEdit>

#include <algorithm>

namespace {

struct Box
{
    const char *name;
    QCheckBox *box;
    bool stored;
};

// The page check boxes the record keeps, in the order a user ticks them: the
// synopsis's second box is open only while its first one is ticked.
QList<Box> boxes(mainWin &win, const PrefsRecord &record)
{
    ReadingPage &r = win.reading();
    WordPage &w = win.word();
    SynopsisPage &s = win.synopsis();
    return {
        {"extraLang", r.extraLang, record.extraLang},
        {"extraRefs", r.extraRefs, record.extraRefs},
        {"extraNotes", r.extraNotes, record.extraNotes},
        {"extraTheo", r.extraTheo, record.extraTheo},
        {"extraLangSyn", s.extraLangSyn, record.extraLangSyn},
        {"extraLangSynAltern", s.extraLangSynAltern, record.extraLangSynAltern},
        // The word page's boxes, which were kept before the others.
        {"extraLangWord", w.extraLangWord, record.extraLangWord},
        {"extraRefsWords", w.extraRefsWords, record.extraRefsWords},
        {"extraNotesWord", w.extraNotesWord, record.extraNotesWord},
        {"extraTheoWord", w.extraTheoWord, record.extraTheoWord},
    };
}

} // namespace

class TestPageSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        QString error;
        QVERIFY2(MainWindowFixture::prepare({}, &error), qPrintable(error));
    }

    void boxesSurviveARestart_data()
    {
        QTest::addColumn<bool>("ticked");
        QTest::newRow("ticked") << true;
        QTest::newRow("unticked") << false;
        QTest::newRow("ticked again") << true;
    }

    // The user's ticks are in the record the closing window writes, and the
    // next window, started from that record, shows them and acts on them.
    void boxesSurviveARestart()
    {
        QFETCH(bool, ticked);
        mainWin &win = MainWindowFixture::remade();
        win.ReadPrefs();
        QList<Box> all = boxes(win, PrefsRecord{});
        if (!ticked)
            std::reverse(all.begin(), all.end());
        for (const Box &box : std::as_const(all)) {
            if (box.box->isChecked() != ticked)
                box.box->click();
            QVERIFY2(box.box->isChecked() == ticked, box.name);
        }
        QVERIFY(win.close());
        QTRY_VERIFY(!mainWin::exists());

        const PrefsFileResult stored = readPrefsFile(prefsFilePath());
        QCOMPARE(stored.state, PrefsFileResult::Read);
        // Other values in force meanwhile, so that what the next window shows
        // can only come from the record.
        PrefsRecord opposite = stored.record;
        for (bool *flag : {&opposite.extraLang, &opposite.extraRefs, &opposite.extraNotes, &opposite.extraTheo,
                           &opposite.extraLangSyn, &opposite.extraLangSynAltern, &opposite.extraLangWord,
                           &opposite.extraRefsWords, &opposite.extraNotesWord, &opposite.extraTheoWord})
            *flag = !ticked;
        applyPrefs(opposite);

        mainWin &again = MainWindowFixture::remade();
        for (const Box &box : boxes(again, stored.record))
            QVERIFY2(box.stored == ticked, box.name);
        again.ReadPrefs();
        for (const Box &box : boxes(again, stored.record))
            QVERIFY2(box.box->isChecked() == ticked, box.name);
        // The pages act on the boxes as on the user's ticks.
        QCOMPARE(!again.reading().NotesFld->isHidden(), ticked);
        QCOMPARE(!again.reading().Label73->isHidden(), ticked);
        QCOMPARE(again.synopsis().synOriginalLangs, ticked);
        QCOMPARE(again.synopsis().pExtraSynVersions, ticked);
        QVERIFY(again.close());
        QTRY_VERIFY(!mainWin::exists());
    }
};

MAINWINDOW_TEST_MAIN(TestPageSettings)
#include "tst_pagesettings.moc"
