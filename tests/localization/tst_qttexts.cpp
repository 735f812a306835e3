// Qt's own texts follow the interface language: on an Italian system a
// message box's standard buttons read Italian; the Bangla interface, for
// which Qt has no catalogue, shows Qt's English ones; the switch back brings
// the Italian ones again. The Edit menu's Undo is one of them.

#include "mainwindowfixture.h"
#include "../mainwindow/menuclicks.h"

#include "localization/language.h"
#include "localization/localizedtext.h"
#include "localization/qttexts.h"
#include "mainwindow/mainwin.h"
#include "shell/app.h"
#include "shell/menubar.h"

#include <QMenu>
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

// The Edit menu's first item as the menu opened by a click shows it.
QString undoCaptionShown()
{
    MenuBar1 *bar = MenuClicks::barOf(&mainWin::instance());
    if (!MenuClicks::choose(bar, {MenuItem::EditMenu}))
        return QStringLiteral("(the Edit menu did not open)");
    QMenu *edit = bar->item(MenuItem::EditMenu)->menu();
    const QList<QAction *> items = edit->actions();
    const QString caption = items.isEmpty() ? QString() : Localization::plainCaption(items.first()->text());
    edit->close();
    return caption;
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
        // The application's part of the menus, which renames items for the
        // Bangla interface.
        MenuBar1::instance().setApplicationTarget(App::instance());
    }

    void cleanupTestCase() { MenuBar1::instance().setApplicationTarget(nullptr); }

    void followTheSwitches()
    {
        QCOMPARE(standardCaption(QMessageBox::Cancel), QStringLiteral("Annulla"));
        QCOMPARE(standardCaption(QMessageBox::Yes), QStringLiteral("Sì"));
        QCOMPARE(undoCaptionShown(), QStringLiteral("Annulla"));
        QVERIFY(switchThroughTheMenu(true));
        QCOMPARE(standardCaption(QMessageBox::Cancel), QStringLiteral("Cancel"));
        QCOMPARE(standardCaption(QMessageBox::Yes), QStringLiteral("Yes"));
        // The Bangla interface names the item in Bangla whatever Qt calls it.
        QCOMPARE(undoCaptionShown(), QStringLiteral("পূর্বাবস্থায় ফেরানো"));
        QVERIFY(switchThroughTheMenu(false));
        QCOMPARE(standardCaption(QMessageBox::Cancel), QStringLiteral("Annulla"));
        QCOMPARE(undoCaptionShown(), QStringLiteral("Annulla"));
    }
};

int main(int argc, char *argv[])
{
    return MainWindowFixture::exec<tst_QtTexts, App>(argc, argv);
}
#include "tst_qttexts.moc"
