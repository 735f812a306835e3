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

private Q_SLOTS:
    void readingPageApparatus()
    {
        QString error;
        QVERIFY2(MainWindowFixture::prepare({}, &error), qPrintable(error));
        QVERIFY2(MainWindowFixture::show({.windowSize = QSize(1100, 700), .page = 0}, &error), qPrintable(error));
        const ScriptureStore &store = ScriptureStore::instance();
        mainWin &win = mainWin::instance();
        ReadingPage &page = win.reading();

        QMap<QString, QString> notes;
        const QMap<QString, QString> terms;
        // The first verse whose apparatus has every section.
        qsizetype verse = 0;
        for (; verse < store.arrayPair.size(); ++verse) {
            const QString plain = Apparatus::build({store, notes, terms}, verse, Apparatus::readingTermText(store, verse),
                                                   {true, true, true}, false, QString())
                                      .plainText();
            if (plain.contains(QStringLiteral("Related texts")) && plain.contains(QStringLiteral("Biblical notes"))
                && plain.contains(QStringLiteral("Theological words")))
                break;
        }
        QVERIFY(verse < store.arrayPair.size());
        const QString key = store.arrayPair.at(verse).Left;
        notes.insert(key, QStringLiteral("আমার নিজের টীকা (যোহন ৩:১৬)"));
        QString passage;
        for (qsizetype i = verse; i < verse + 4; ++i)
            passage += store.arrayPair.at(i).Right.trimmed() + QLatin1Char('\n');
        page.bibleFld->setPlainText(passage);
        for (QCheckBox *box : {page.extraRefs, page.extraNotes, page.extraTheo})
            box->setChecked(true);
        Apparatus::installPaneMenu(page.NotesFld, store, [verse] { return Apparatus::PaneContext{{verse, {}, false}, true, true}; });
        page.NotesFld->clear();
        Apparatus::AddNotes(page.NotesFld, {store, notes, terms}, verse, Apparatus::readingTermText(store, verse),
                            {true, true, true});

        const QString text = page.NotesFld->toPlainText();
        QVERIFY(text.startsWith(QStringLiteral("Related texts")));
        QVERIFY(text.contains(QStringLiteral("Biblical notes")));
        QVERIFY(text.contains(QStringLiteral("] আমার নিজের টীকা")));
        QVERIFY(!ReferenceLinks::linksOf(page.NotesFld).isEmpty());

        QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
        QVERIFY(win.grab().save(QStringLiteral(SCREENSHOT_DIR "/reading-apparatus.png")));
    }
};

MAINWINDOW_TEST_MAIN(tst_ApparatusReading)
#include "tst_apparatusreading.moc"
