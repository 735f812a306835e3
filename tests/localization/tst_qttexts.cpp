// Qt's own texts follow the interface language: on an Italian system a
// message box's standard buttons read Italian; the Bangla interface, for
// which Qt has no catalogue, shows Qt's English ones; the switch back brings
// the Italian ones again.

#include "mainwindowfixture.h"
#include "../mainwindow/menuclicks.h"

#include "localization/language.h"
#include "localization/localizedtext.h"
#include "localization/qttexts.h"
#include "mainwindow/mainwin.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {

// The caption of a standard button as a message box made now shows it.
QString standardCaption(QMessageBox::StandardButton which)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("?"), QStringLiteral("?"), QMessageBox::NoButton,
                    &mainWin::instance());
    return Localization::plainCaption(box.addButton(which)->text());
}

// The interface language switched through the View menu, as the user does.
bool switchThroughTheMenu(bool toBangla)
{
    mainWin &win = mainWin::instance();
    if (!MenuClicks::choose(MenuClicks::barOf(&win), {MenuItem::ViewMenu, MenuItem::subLang}))
        return false;
    return QTest::qWaitFor([] { return MainWindowFixture::settled(); }, 20000) && QTest::qWaitFor([] {
        QTest::qWait(50);
        return MainWindowFixture::settled();
    }, 20000) && Titbits::banglaInterface == toBangla;
}

} // namespace

class tst_QtTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (Localization::qtCatalogue(QStringLiteral("it")).isEmpty())
            QSKIP("Qt's Italian catalogue (qtbase_it.qm, Debian's qt6-translations-l10n) is not on this machine");
        Titbits::banglaInterface = false;
        const MainWindowFixture::Options options{.systemLanguage = QStringLiteral("it"), .startUpSteps = true};
        QString error;
        QVERIFY2(MainWindowFixture::prepare(options, &error), qPrintable(error));
        QVERIFY2(MainWindowFixture::show(options, &error), qPrintable(error));
    }

    void followTheSwitches()
    {
        QCOMPARE(standardCaption(QMessageBox::Cancel), QStringLiteral("Annulla"));
        QCOMPARE(standardCaption(QMessageBox::Yes), QStringLiteral("Sì"));
        QVERIFY(switchThroughTheMenu(true));
        QCOMPARE(standardCaption(QMessageBox::Cancel), QStringLiteral("Cancel"));
        QCOMPARE(standardCaption(QMessageBox::Yes), QStringLiteral("Yes"));
        QVERIFY(switchThroughTheMenu(false));
        QCOMPARE(standardCaption(QMessageBox::Cancel), QStringLiteral("Annulla"));
    }
};

MAINWINDOW_TEST_MAIN(tst_QtTexts)
#include "tst_qttexts.moc"
