// The import's file dialog, reached by keys as a user reaches it (F10, the
// arrows to File › Import › Biblical Notes…, Return): it opens in a folder
// that exists, with nothing in its name field, whether the home has a
// desktop folder or not.

#include "mainwindowfixture.h"

#include "appwindows.h"
#include "mainwindow/mainwin.h"
#include "shell/menubar.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

namespace {

QMenu *openMenu()
{
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

// Moves through the open menu with the Down key to the entry; false when
// the entry is not reached in one round.
bool arrowTo(QMenu *menu, const QAction *entry)
{
    for (int step = 0; step <= menu->actions().size(); ++step) {
        if (menu->activeAction() == entry)
            return true;
        QTest::keyClick(menu, Qt::Key_Down);
    }
    return menu->activeAction() == entry;
}

// What the dialog showed as it opened.
struct Shown
{
    bool seen = false;
    QString folder;
    QString name;
    bool nameField = false;
};

} // namespace

class TestImportDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        QVERIFY2(MainWindowFixture::prepare({}, &error), qPrintable(error));
        // The import's items are offered once its window is served.
        registerWindows();
        QVERIFY2(MainWindowFixture::show({.windowSize = QSize(1000, 700)}, &error), qPrintable(error));
    }

    void startsInAFolderThatExists_data()
    {
        QTest::addColumn<bool>("desktop");
        QTest::newRow("home without a desktop folder") << false;
        QTest::newRow("home with a desktop folder") << true;
    }
    void startsInAFolderThatExists()
    {
        QFETCH(bool, desktop);
        const QString desktopPath = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        QVERIFY(!desktopPath.isEmpty());
        QVERIFY(desktopPath != QDir::homePath());
        QVERIFY(QDir(desktopPath).removeRecursively());
        if (desktop)
            QVERIFY(QDir().mkpath(desktopPath));

        mainWin &win = mainWin::instance();
        win.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&win));
        QWidget *keys = QApplication::focusWidget() ? QApplication::focusWidget() : &win;
        QTest::keyClick(keys, Qt::Key_F10);
        QTRY_VERIFY(openMenu());
        QMenu *file = openMenu();
        const MenuBar1 &bar = MenuBar1::instance();
        QAction *import = bar.item(MenuItem::fileImpNotes);
        QVERIFY(import && import->menu());
        QVERIFY(arrowTo(file, import));
        QTest::keyClick(file, Qt::Key_Right);
        QTRY_VERIFY(import->menu()->isVisible());
        QVERIFY(arrowTo(import->menu(), bar.item(MenuItem::subImportNotes)));

        // The dialog runs its own loop inside the key's handling: it is
        // looked at, and left by Escape, from within that loop.
        Shown shown;
        QTimer look;
        look.setInterval(20);
        connect(&look, &QTimer::timeout, this, [&shown, &look] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            look.stop();
            shown.seen = true;
            shown.folder = dialog->directory().absolutePath();
            if (const auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))) {
                shown.nameField = true;
                shown.name = name->text();
            }
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        look.start();
        QTest::keyClick(import->menu(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(shown.seen, 30000);
        QTRY_VERIFY(!QApplication::activeModalWidget());

        QVERIFY(shown.nameField);
        QVERIFY2(QFileInfo(shown.folder).isDir(), qPrintable(shown.folder));
        QCOMPARE(shown.folder, desktop ? QDir(desktopPath).absolutePath() : QDir::home().absolutePath());
        QCOMPARE(shown.name, QString());
    }
};

MAINWINDOW_TEST_MAIN(TestImportDialog)
#include "tst_importdialog.moc"
