#include "labelfit.h"
#include "mainwindowfixture.h"
#include "localization/language.h"
#include "mainwindow/mainwin.h"

#include <QStackedWidget>
#include <QTest>

namespace {

mainWin &window()
{
    return mainWin::instance();
}

using MainWindowFixture::settled;

// The system language the window was made on; empty before it is made.
QString madeOn;

// The window made on a system of the given language, as the program makes it
// there: the controls its creation places by their captions take that
// language's measures.
bool bringUp(const QString &system, QString *error)
{
    if (!madeOn.isEmpty())
        return true;
    Titbits::banglaInterface = false;
    MainWindowFixture::Options options{.privateFonts = true, .page = 0, .startUpSteps = true,
                                       .contentSize = QSize(850, 460)};
    options.systemLanguage = system;
    if (!MainWindowFixture::prepare(options, error) || !MainWindowFixture::show(options, error))
        return false;
    madeOn = system;
    return true;
}

// The Bangla interface or the system's, switched through the menu item as
// the user does.
bool speakBangla(bool bangla)
{
    if (Titbits::banglaInterface == bangla)
        return true;
    window()._subLang_Action();
    return QTest::qWaitFor([] { return settled(); }, 10000) && QTest::qWaitFor([] {
        QTest::qWait(50);
        return settled();
    }) && Titbits::banglaInterface == bangla;
}

void pagesIn(const char *language, bool bangla)
{
    QTest::addColumn<bool>("bangla");
    QTest::addColumn<int>("page");
    for (int page = 0; page < 7; ++page)
        QTest::addRow("%s page %d", language, page) << bangla << page;
}

} // namespace

// Every caption of every page shows whole and over no other, in each
// interface language, at the window's smallest width. Each system language
// wants a window made on it: the two functions run apart.
class TestCaptionFit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void englishSystem_data()
    {
        pagesIn("English", false);
        pagesIn("Bangla", true);
    }
    void englishSystem() { pageCaptions(QStringLiteral("en")); }

    void italianSystem_data() { pagesIn("Italian", false); }
    void italianSystem() { pageCaptions(QStringLiteral("it")); }

private:
    void pageCaptions(const QString &system)
    {
        QFETCH(bool, bangla);
        QFETCH(int, page);
        QString error;
        QVERIFY2(bringUp(system, &error), qPrintable(error));
        if (madeOn != system)
            QSKIP("the window was made on another system's language: run this function alone");
        QVERIFY(speakBangla(bangla));
        mainWin &win = window();
        win.SetToolBar(page);
        QTRY_COMPARE(win.PagePanel1->currentIndex(), page);
        QTest::qWait(50);
        const QStringList faults = LabelFit::misfits(win.PagePanel1->currentWidget());
        QVERIFY2(faults.isEmpty(), qPrintable(QLatin1Char('\n') + faults.join(QLatin1Char('\n'))));
    }
};

MAINWINDOW_TEST_MAIN(TestCaptionFit)
#include "tst_captionfit.moc"
