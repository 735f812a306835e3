// Qt's own texts follow the interface language: on an Italian system a
// message box's standard buttons read Italian; the Bangla interface, for
// which Qt has no catalogue, shows the program's own Bangla ones; the switch
// back brings Qt's Italian ones again. The Edit menu's Undo is one of them,
// and so are the buttons of a box with details and the import's file dialog.

#include "mainwindowfixture.h"
#include "../mainwindow/menuclicks.h"

#include "appwindows.h"
#include "fileio/dialogfolder.h"
#include "localization/language.h"
#include "localization/localizedtext.h"
#include "localization/qttexts.h"
#include "mainwindow/mainwin.h"
#include "shell/app.h"
#include "shell/menubar.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <functional>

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

// What the file dialog shows of Qt's texts, in the order the tables give it.
QStringList dialogTexts(QFileDialog *dialog)
{
    QStringList texts;
    for (const char *label : {"lookInLabel", "fileNameLabel", "fileTypeLabel"}) {
        const auto *shown = dialog->findChild<QLabel *>(QLatin1String(label));
        texts << (shown ? Localization::plainCaption(shown->text()) : QStringLiteral("(no %1)").arg(label));
    }
    const auto *buttons = dialog->findChild<QDialogButtonBox *>();
    for (QDialogButtonBox::StandardButton which : {QDialogButtonBox::Open, QDialogButtonBox::Cancel}) {
        const QPushButton *button = buttons ? buttons->button(which) : nullptr;
        texts << (button ? Localization::plainCaption(button->text()) : QStringLiteral("(no button)"));
    }
    for (const char *tool : {"backButton", "forwardButton", "toParentButton", "newFolderButton", "listModeButton",
                             "detailModeButton"}) {
        const auto *button = dialog->findChild<QToolButton *>(QLatin1String(tool));
        texts << (button ? button->toolTip() : QStringLiteral("(no %1)").arg(tool));
    }
    const auto *details = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
    for (int column = 0; column < 4; ++column)
        texts << (details ? details->model()->headerData(column, Qt::Horizontal).toString() : QString());
    const auto *sidebar = dialog->findChild<QListView *>(QStringLiteral("sidebar"));
    texts << (sidebar && sidebar->model()->rowCount() > 0 ? sidebar->model()->index(0, 0).data().toString() : QString());
    return texts;
}

// The size, type and date of a file the dialog lists; empty while the list
// has not got its size yet.
QStringList fileRow(QFileDialog *dialog, const QString &name)
{
    const auto *details = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!details)
        return {};
    const QAbstractItemModel *list = details->model();
    const QModelIndex folder = details->rootIndex();
    for (int row = 0; row < list->rowCount(folder); ++row) {
        if (list->index(row, 0, folder).data().toString() != name)
            continue;
        QStringList texts;
        for (int column = 1; column < 4; ++column)
            texts << list->index(row, column, folder).data().toString();
        return texts;
    }
    return {};
}

// File > Import > Theological Terms chosen with the mouse; the dialog it opens
// is given to read (again, until read says it is done) and then cancelled.
bool readImportDialog(const std::function<bool(QFileDialog *)> &read)
{
    QTimer reader;
    QObject::connect(&reader, &QTimer::timeout, [&read, &reader] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || !read(dialog))
            return;
        reader.stop();
        dialog->reject();
    });
    reader.start(20);
    return MenuClicks::choose(MenuClicks::barOf(&mainWin::instance()),
                              {MenuItem::FileMenu, MenuItem::fileImpNotes, MenuItem::subImportTheo})
           && QTest::qWaitFor([&reader] { return !reader.isActive(); }, 10000);
}

// The interface in Bangla or in the system's Italian, switched through the
// menu where it is not.
bool interfaceIs(bool bangla)
{
    return Titbits::banglaInterface == bangla || switchThroughTheMenu(bangla);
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
        // The import's items are offered once its window is served.
        registerWindows();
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
        QCOMPARE(standardCaption(QMessageBox::Cancel), QStringLiteral("বাতিল"));
        QCOMPARE(standardCaption(QMessageBox::Yes), QStringLiteral("হ্যাঁ"));
        // The Bangla interface names the item in Bangla whatever Qt calls it.
        QCOMPARE(undoCaptionShown(), QStringLiteral("পূর্বাবস্থায় ফেরানো"));
        QVERIFY(switchThroughTheMenu(false));
        QCOMPARE(standardCaption(QMessageBox::Cancel), QStringLiteral("Annulla"));
        QCOMPARE(undoCaptionShown(), QStringLiteral("Annulla"));
    }

    // A box with details, as the start-up box of a damaged database is: its
    // buttons and the details button before and after the click on it.
    void boxWithDetails_data()
    {
        QTest::addColumn<bool>("bangla");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("Bangla") << true
                                << QStringList{QStringLiteral("ঠিক আছে"), QStringLiteral("বাতিল"),
                                               QStringLiteral("বিস্তারিত দেখান…"), QStringLiteral("বিস্তারিত লুকান…")};
        QTest::newRow("Italian") << false
                                 << QStringList{QStringLiteral("OK"), QStringLiteral("Annulla"),
                                                QStringLiteral("Mostra dettagli..."),
                                                QStringLiteral("Nascondi dettagli...")};
    }

    void boxWithDetails()
    {
        QFETCH(bool, bangla);
        QFETCH(QStringList, shown);
        QVERIFY(interfaceIs(bangla));
        QMessageBox box(QMessageBox::Critical, QStringLiteral("?"), QStringLiteral("?"),
                        QMessageBox::Ok | QMessageBox::Cancel, &mainWin::instance());
        box.setDetailedText(QStringLiteral("database disk image is malformed"));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QAbstractButton *details = nullptr;
        for (QAbstractButton *button : box.buttons()) {
            if (box.buttonRole(button) == QMessageBox::ActionRole)
                details = button;
        }
        QVERIFY(details);
        QStringList seen{Localization::plainCaption(box.button(QMessageBox::Ok)->text()),
                         Localization::plainCaption(box.button(QMessageBox::Cancel)->text()), details->text()};
        QTest::mouseClick(details, Qt::LeftButton);
        QTRY_VERIFY(details->text() != seen.last());
        seen << details->text();
        QCOMPARE(seen, shown);
    }

    // The dialog File > Import opens, read while it is up and then cancelled:
    // its labels, buttons, tool tips, column headings and the sidebar's
    // first place.
    void importDialog_data()
    {
        QTest::addColumn<bool>("bangla");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("Bangla") << true
                                << QStringList{QStringLiteral("এখানে দেখুন:"), QStringLiteral("ফাইলের নাম:"),
                                               QStringLiteral("ফাইলের ধরন:"), QStringLiteral("খুলুন"),
                                               QStringLiteral("বাতিল"), QStringLiteral("পিছনে"),
                                               QStringLiteral("সামনে"), QStringLiteral("উপরের ফোল্ডার"),
                                               QStringLiteral("নতুন ফোল্ডার তৈরি করুন"),
                                               QStringLiteral("তালিকা দৃশ্য"), QStringLiteral("বিস্তারিত দৃশ্য"),
                                               QStringLiteral("নাম"), QStringLiteral("আকার"),
                                               QStringLiteral("ধরন"), QStringLiteral("পরিবর্তনের তারিখ"),
                                               QStringLiteral("কম্পিউটার")};
        QTest::newRow("Italian") << false
                                 << QStringList{QStringLiteral("Cerca in:"), QStringLiteral("Nome del file:"),
                                                QStringLiteral("File di tipo:"), QStringLiteral("Apri"),
                                                QStringLiteral("Annulla"), QStringLiteral("Indietro"),
                                                QStringLiteral("Vai avanti"), QStringLiteral("Cartella superiore"),
                                                QStringLiteral("Crea nuova cartella"),
                                                QStringLiteral("Vista a elenco"), QStringLiteral("Vista dettagliata"),
                                                QStringLiteral("Nome"), QStringLiteral("Dimensione"),
                                                QStringLiteral("Tipo"), QStringLiteral("Data di modifica"),
                                                QStringLiteral("Computer")};
    }

    void importDialog()
    {
        QFETCH(bool, bangla);
        QFETCH(QStringList, shown);
        QVERIFY(interfaceIs(bangla));
        QStringList seen;
        QVERIFY(readImportDialog([&seen](QFileDialog *dialog) {
            seen = dialogTexts(dialog);
            return true;
        }));
        QCOMPARE(seen, shown);
    }

    // A file of the import's kind in the dialog's list: its size, type and
    // date in Bangla words and digits in the Bangla interface; in Italian the
    // size as Qt writes it from the system's locale.
    void importDialogList_data()
    {
        QTest::addColumn<bool>("bangla");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("type"); // empty: not looked at
        QTest::addColumn<QString>("date"); // a pattern; empty: not looked at
        QTest::newRow("Bangla") << true << QStringLiteral("২.৯৩ কিলোবাইট") << QStringLiteral("theolb ফাইল")
                                << QStringLiteral("^[০-৯]{2}/[০-৯]{2}/[০-৯]{4} [০-৯]{2}:[০-৯]{2}$");
        QTest::newRow("Italian") << false << QLocale::system().formattedDataSize(3000) << QString() << QString();
    }

    void importDialogList()
    {
        QFETCH(bool, bangla);
        QFETCH(QString, size);
        QFETCH(QString, type);
        QFETCH(QString, date);
        QVERIFY(interfaceIs(bangla));
        const QString path = QDir(FileIO::dialogFolder()).filePath(QStringLiteral("terms.theolb"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(QByteArray(3000, 'x')), 3000);
        }
        const auto removed = qScopeGuard([&path] { QFile::remove(path); });
        QStringList seen;
        // The list fills in from a thread of Qt's: the row is read once it has its size.
        QVERIFY(readImportDialog([&seen](QFileDialog *dialog) {
            seen = fileRow(dialog, QStringLiteral("terms.theolb"));
            return !seen.value(0).isEmpty();
        }));
        QCOMPARE(seen.value(0), size);
        if (!type.isEmpty())
            QCOMPARE(seen.value(1), type);
        if (!date.isEmpty())
            QVERIFY2(QRegularExpression(date).match(seen.value(2)).hasMatch(), qPrintable(seen.value(2)));
    }
};

int main(int argc, char *argv[])
{
    return MainWindowFixture::exec<tst_QtTexts, App>(argc, argv);
}
#include "tst_qttexts.moc"
