// Qt's own texts follow the interface language: on an Italian system a
// message box's standard buttons read Italian; the Bangla interface, for
// which Qt has no catalogue, shows the program's own Bangla ones; the switch
// back brings Qt's Italian ones again. The Edit menu's Undo is one of them,
// and so are the buttons of a box with details, every file dialog, the colour
// dialog and the network's reasons in the update check's box.

#include "localhttpsserver.h"
#include "mainwindowfixture.h"
#include "../mainwindow/menuclicks.h"

#include "appwindows.h"
#include "controls/fieldbuttons.h"
#include "fileio/atomicwrite.h"
#include "fileio/dialogfolder.h"
#include "localization/catalogue.h"
#include "localization/language.h"
#include "localization/localizedtext.h"
#include "localization/qttexts.h"
#include "mainwindow/mainwin.h"
#include "mainwindow/pages/concordance/concwin.h"
#include "shell/app.h"
#include "shell/menubar.h"
#include "userdata/exchangefile.h"
#include "windows/maps/pctwin.h"
#include "windows/preferences/prefswin.h"
#include "windows/updates/downloadwindow.h"
#include "windows/updates/updateconfig.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QNetworkProxy>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTextEdit>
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
// has not got its size yet. With cut, the texts that their columns show cut
// short.
QStringList fileRow(QFileDialog *dialog, const QString &name, QStringList *cut = nullptr)
{
    auto *details = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!details)
        return {};
    const QAbstractItemModel *list = details->model();
    const QModelIndex folder = details->rootIndex();
    for (int row = 0; row < list->rowCount(folder); ++row) {
        if (list->index(row, 0, folder).data().toString() != name)
            continue;
        QStringList texts;
        for (int column = 1; column < 4; ++column) {
            const QModelIndex cell = list->index(row, column, folder);
            texts << cell.data().toString();
            if (cut && details->visualRect(cell).width() < details->sizeHintForIndex(cell).width())
                *cut << texts.last();
        }
        return texts;
    }
    return {};
}

// Does what the user does to open a modal dialog of type T (start), gives the
// dialog, once it is up, to read (again, until read says it is done) and then
// closes it: read may close it itself, otherwise it is cancelled. False when
// read was not done within the wait; the dialog is cancelled then too, so
// that the test goes on.
template <typename T>
bool readModal(const std::function<bool()> &start, const std::function<bool(T *)> &read, int wait = 10000)
{
    QTimer reader;
    QElapsedTimer waited;
    bool done = false;
    QObject::connect(&reader, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        const bool late = waited.elapsed() > wait;
        if (!dialog || !dialog->isVisible() || (!(done = read(dialog)) && !late)) {
            if (late)
                reader.stop();
            return;
        }
        reader.stop();
        if (dialog->isVisible())
            dialog->reject();
    });
    waited.start();
    reader.start(20);
    return start() && QTest::qWaitFor([&reader] { return !reader.isActive(); }, wait + 1000) && done;
}

// Every text a window shows of its own: its title, its labels' and buttons'
// captions without their key marks, and each control's tool tip, status tip,
// help and what a screen reader is told of it and of what it can do.
QStringList textsShown(QWidget *window)
{
    QStringList texts{window->windowTitle()};
    const QList<QWidget *> controls = window->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        if (const auto *label = qobject_cast<QLabel *>(control))
            texts << Localization::plainCaption(label->text());
        else if (const auto *button = qobject_cast<QAbstractButton *>(control))
            texts << Localization::plainCaption(button->text());
        texts << control->toolTip() << control->statusTip() << control->whatsThis();
        if (QAccessibleInterface *told = QAccessible::queryAccessibleInterface(control)) {
            for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Description, QAccessible::Help})
                texts << Localization::plainCaption(told->text(kind));
            // What the control can be made to do, as the screen reader names it.
            if (QAccessibleActionInterface *actions = told->actionInterface()) {
                for (const QString &action : actions->actionNames())
                    texts << actions->localizedActionName(action) << actions->localizedActionDescription(action);
            }
        }
    }
    texts.removeAll(QString());
    texts.removeDuplicates();
    return texts;
}

// The words in Latin letters among the texts, each with its text, but for
// what the user finds on the keyboard as it is: the names printed on keys, and
// the key letter in brackets after a caption, which a screen reader reads out
// with it ("লাল (R):").
QStringList latinWords(const QStringList &texts)
{
    static const QRegularExpression latin(QStringLiteral("\\p{Latin}+"));
    static const QRegularExpression keyLetter(QStringLiteral(" \\(\\p{Latin}\\)"));
    static const QStringList keyNames{QStringLiteral("Esc")};
    QStringList found;
    for (const QString &text : texts) {
        const QString withoutKeyLetters = QString(text).remove(keyLetter);
        for (QRegularExpressionMatchIterator words = latin.globalMatch(withoutKeyLetters); words.hasNext();) {
            const QString word = words.next().captured();
            if (!keyNames.contains(word))
                found << QStringLiteral("%1 (in \"%2\")").arg(word, text);
        }
    }
    return found;
}

// The entries of the menu a right click on the control opens, read and the
// menu closed again.
QStringList contextMenuTexts(QWidget *control)
{
    QStringList texts;
    QTimer reader;
    QObject::connect(&reader, &QTimer::timeout, [&texts, &reader] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        const QList<QAction *> entries = menu->actions();
        // What follows a tab is the entry's keys, named as they are labelled.
        for (const QAction *entry : entries)
            texts << Localization::plainCaption(entry->text().section(QLatin1Char('\t'), 0, 0));
        texts.removeAll(QString());
        reader.stop();
        menu->close();
    });
    reader.start(20);
    // Through the window, as the click comes from the system: that is where
    // Qt turns a right click into a menu.
    QWidget *window = control->window();
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, control->mapTo(window, control->rect().center()));
    if (!QTest::qWaitFor([&reader] { return !reader.isActive(); }, 5000))
        reader.stop();
    return texts;
}

// A file of a few kilobytes where a dialog lists it, removed again when the
// guard goes.
auto fileOfThreeThousandBytes(const QString &path)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(QByteArray(3000, 'x'));
    return qScopeGuard([path] { QFile::remove(path); });
}

// How the user opens each file dialog of the program but the export's, whose
// window its own tests drive.
enum class FileDialogRoad { Import, ConcordanceSave, PictureAdd };

bool openFileDialog(FileDialogRoad road)
{
    switch (road) {
    case FileDialogRoad::Import:
        return MenuClicks::choose(MenuClicks::barOf(&mainWin::instance()),
                                  {MenuItem::FileMenu, MenuItem::fileImpNotes, MenuItem::subImportTheo});
    case FileDialogRoad::ConcordanceSave: {
        concWin &output = concWin::instance();
        output.TextArea1->setPlainText(QStringLiteral("ঈশ্বর: আদি ১:১"));
        output.show();
        output.activateWindow();
        return QTest::qWaitForWindowActive(&output)
               && MenuClicks::choose(MenuClicks::barOf(&output), {MenuItem::FileMenu, MenuItem::fileSave});
    }
    case FileDialogRoad::PictureAdd: {
        if (!MenuClicks::choose(MenuClicks::barOf(&mainWin::instance()), {MenuItem::UtilityMenu, MenuItem::utilPict})
            || !QTest::qWaitFor([] { return pctWin::exists() && pctWin::instance().isVisible(); }, 10000))
            return false;
        QTest::mouseClick(pctWin::instance().pctAdd, Qt::LeftButton, {}, QPoint(5, 5));
        return true;
    }
    }
    return false;
}

// File > Import > Theological Terms chosen with the mouse; the dialog it opens
// is given to read, then cancelled.
bool readImportDialog(const std::function<bool(QFileDialog *)> &read)
{
    return readModal<QFileDialog>([] { return openFileDialog(FileDialogRoad::Import); }, read);
}

// Where the dialog of each road opens.
QString folderOf(FileDialogRoad road)
{
    return road == FileDialogRoad::PictureAdd ? QDir::homePath() : FileIO::dialogFolder();
}

void closeFileDialogWindows()
{
    if (concWin::exists()) {
        concWin &output = concWin::instance();
        output.askSave = [](QWidget *) { return int(QMessageBox::No); };
        output.close();
    }
    if (pctWin::exists())
        pctWin::instance().close();
}

// The interface in Bangla or in the system's Italian, switched through the
// menu where it is not.
bool interfaceIs(bool bangla)
{
    return Titbits::banglaInterface == bangla || switchThroughTheMenu(bangla);
}

// What a box shows: its title, its text with its explanation and details, and
// its buttons' captions.
struct BoxShown
{
    QString title;
    QString text;
    QStringList buttons;
};

// Help > Check for Updates chosen with the mouse; the box that tells how the
// check ended, read and closed with a click on its button.
bool readUpdateCheckBox(BoxShown *shown)
{
    return readModal<QMessageBox>(
        [] {
            return MenuClicks::choose(MenuClicks::barOf(&mainWin::instance()),
                                      {MenuItem::HelpMenu, MenuItem::appleUpdate});
        },
        [shown](QMessageBox *box) {
            shown->title = box->windowTitle();
            shown->text = QStringList{box->text(), box->informativeText(), box->detailedText()}.join(QLatin1Char('\n')).trimmed();
            for (QAbstractButton *button : box->buttons())
                shown->buttons << Localization::plainCaption(button->text());
            QTest::mouseClick(box->buttons().value(0), Qt::LeftButton);
            return true;
        },
        60000);
}

} // namespace

Q_DECLARE_METATYPE(FileDialogRoad)

class tst_QtTexts : public QObject
{
    Q_OBJECT

    // Servers that fail the update check each in their own way, all on the
    // loopback address.
    LocalHttpsServer m_pages;
    LocalHttpsServer m_otherHost;
    LocalHttpsServer m_selfSigned;
    LocalHttpsServer m_expired;
    QTcpServer m_closer;
    quint16 m_refusing = 0;
    UpdateConfig m_builtConfig;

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

        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        QVERIFY(m_pages.start(QStringLiteral("local")));
        QVERIFY(m_otherHost.start(QStringLiteral("other")));
        QVERIFY(m_selfSigned.start(QStringLiteral("selfsigned")));
        QVERIFY(m_expired.start(QStringLiteral("expired")));
        // Takes each connection and ends it before a word is said.
        QVERIFY(m_closer.listen(QHostAddress::LocalHost));
        connect(&m_closer, &QTcpServer::pendingConnectionAvailable, this, [this] {
            while (QTcpSocket *socket = m_closer.nextPendingConnection()) {
                socket->close();
                socket->deleteLater();
            }
        });
        // A port nobody listens on any more.
        QTcpServer gone;
        QVERIFY(gone.listen(QHostAddress::LocalHost));
        m_refusing = gone.serverPort();
        gone.close();
        m_builtConfig = UpdateConfig::replaceForTests(UpdateConfig::built());
    }

    void cleanupTestCase()
    {
        UpdateConfig::replaceForTests(m_builtConfig);
        MenuBar1::instance().setApplicationTarget(nullptr);
    }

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

    // A file in the list of each file dialog: its size, type and date in
    // Bangla words and digits in the Bangla interface; in Italian the size as
    // Qt writes it from the system's locale.
    void fileDialogList_data()
    {
        QTest::addColumn<FileDialogRoad>("road");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("bangla");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("type"); // empty: not looked at
        QTest::addColumn<QString>("date"); // a pattern; empty: not looked at
        const QString size = QStringLiteral("২.৯৩ কিলোবাইট");
        const QString date = QStringLiteral("^[০-৯]{2}/[০-৯]{2}/[০-৯]{4} [০-৯]{2}:[০-৯]{2}$");
        QTest::newRow("import, Bangla") << FileDialogRoad::Import << QStringLiteral("terms.theolb") << true << size
                                        << QStringLiteral("theolb ফাইল") << date;
        QTest::newRow("import, Italian") << FileDialogRoad::Import << QStringLiteral("terms.theolb") << false
                                         << QLocale::system().formattedDataSize(3000) << QString() << QString();
        QTest::newRow("concordance save, Bangla") << FileDialogRoad::ConcordanceSave << QStringLiteral("earlier.txt")
                                                  << true << size << QStringLiteral("txt ফাইল") << date;
        QTest::newRow("picture add, Bangla") << FileDialogRoad::PictureAdd << QStringLiteral("Nazareth.png") << true
                                             << size << QStringLiteral("png ফাইল") << date;
    }

    void fileDialogList()
    {
        QFETCH(FileDialogRoad, road);
        QFETCH(QString, name);
        QFETCH(bool, bangla);
        QFETCH(QString, size);
        QFETCH(QString, type);
        QFETCH(QString, date);
        QVERIFY(interfaceIs(bangla));
        const auto removed = fileOfThreeThousandBytes(QDir(folderOf(road)).filePath(name));
        const auto closed = qScopeGuard(closeFileDialogWindows);
        QStringList seen;
        QStringList cut;
        // The list fills in from a thread of Qt's: the row is read once it has
        // its size, and once its columns have taken their widths.
        const bool read = readModal<QFileDialog>([road] { return openFileDialog(road); }, [&](QFileDialog *dialog) {
            cut.clear();
            seen = fileRow(dialog, name, &cut);
            return !seen.value(0).isEmpty() && (!bangla || cut.isEmpty());
        });
        QCOMPARE(seen.value(0), size);
        if (!type.isEmpty())
            QCOMPARE(seen.value(1), type);
        if (!date.isEmpty())
            QVERIFY2(QRegularExpression(date).match(seen.value(2)).hasMatch(), qPrintable(seen.value(2)));
        // The Bangla words are shown whole.
        if (bangla)
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
        QVERIFY(read);
    }

    // The update check's box in the Bangla interface when the page cannot be
    // had: the network's reason in Bangla, the address and the server's own
    // words as they are.
    void updateCheckFailure_data()
    {
        QTest::addColumn<bool>("bangla");
        QTest::addColumn<QUrl>("page");
        QTest::addColumn<bool>("ownAuthority"); // the expired certificate's CA, not the test CA
        QTest::addColumn<QString>("told");
        const QString secure = QStringLiteral("নিরাপদ সংযোগ স্থাপন করা যায়নি: ");
        // The program's own host, reserved so that it never resolves.
        QTest::newRow("host that does not resolve")
            << true << QUrl(QStringLiteral("https://updates.versilo.invalid/versilo-lb.html")) << false
            << QStringLiteral("updates.versilo.invalid নামের সার্ভার খুঁজে পাওয়া যায়নি");
        QTest::newRow("refused") << true << QUrl(QStringLiteral("https://127.0.0.1:%1/page.html").arg(m_refusing)) << false
                                 << QStringLiteral("সার্ভার সংযোগ নিতে রাজি হয়নি");
        QTest::newRow("closed at once")
            << true << QUrl(QStringLiteral("https://127.0.0.1:%1/page.html").arg(m_closer.serverPort())) << false
            << QStringLiteral("সংযোগ বন্ধ হয়ে গেছে");
        QTest::newRow("self-signed certificate")
            << true << m_selfSigned.url(QStringLiteral("/page.html")) << false
            << secure + QStringLiteral("সনদটি নিজের স্বাক্ষরে দেওয়া, এবং এতে আস্থা নেই");
        QTest::newRow("expired certificate") << true << m_expired.url(QStringLiteral("/page.html")) << true
                                             << secure + QStringLiteral("সনদের মেয়াদ শেষ হয়ে গেছে");
        QTest::newRow("another host's certificate")
            << true << m_otherHost.url(QStringLiteral("/page.html")) << false
            << secure + QStringLiteral("সার্ভারের নাম এই সনদের কোনো বৈধ সার্ভারের নামের সঙ্গে মেলেনি");
        const QUrl missing = m_pages.url(QStringLiteral("/gone.html"));
        QTest::newRow("page not found")
            << true << missing << false
            << QStringLiteral("%1 আনতে ত্রুটি হয়েছে — সার্ভারের উত্তর: Not Found").arg(missing.toString());
        // Qt's own catalogue has the sentence that Qt leaves untranslated.
        QTest::newRow("page not found, Italian")
            << false << missing << false
            << QStringLiteral("Errore durante il trasferimento di %1 - il server ha risposto: Not Found")
                   .arg(missing.toString());
    }

    void updateCheckFailure()
    {
        QFETCH(bool, bangla);
        QFETCH(QUrl, page);
        QFETCH(bool, ownAuthority);
        QFETCH(QString, told);
        QVERIFY(interfaceIs(bangla));
        UpdateConfig config = m_builtConfig;
        config.pageUrl = page;
        config.caCertificates = ownAuthority ? QSslCertificate::fromPath(QStringLiteral(UPDATE_TEST_CERTS "/expiredca.pem"))
                                             : LocalHttpsServer::authority();
        QVERIFY(!config.caCertificates.isEmpty());
        UpdateConfig::replaceForTests(config);
        BoxShown shown;
        QVERIFY(readUpdateCheckBox(&shown));
        QCOMPARE(shown.text, told);
        if (!bangla)
            return;
        QCOMPARE(shown.buttons, QStringList{QStringLiteral("ঠিক আছে")});
        const QStringList english = latinWords({shown.title, shown.buttons.join(QLatin1Char(' '))});
        QVERIFY2(english.isEmpty(), qPrintable(english.join(QStringLiteral(", "))));
    }

    // A newer version offered and taken, whose installer's host does not
    // resolve: the download's box gives the network's reason in Bangla.
    void downloadFailure()
    {
        QVERIFY(interfaceIs(true));
        m_pages.routes.insert("/page.html", {200, "<html><body>\n<!-- VersiloLB999 -->\n</body></html>"});
        UpdateConfig config = m_builtConfig;
        config.pageUrl = m_pages.url(QStringLiteral("/page.html"));
        config.installerUrl = QUrl(QStringLiteral("https://updates.versilo.invalid/VersiloLB-setup.run"));
        config.caCertificates = LocalHttpsServer::authority();
        UpdateConfig::replaceForTests(config);
        // The offer is taken with its default button, the failure read and
        // closed, then the download window stopped.
        QStringList boxes;
        QPointer<QMessageBox> last;
        QTimer answerer;
        connect(&answerer, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (box && box->isVisible() && box != last) {
                last = box;
                boxes << box->text();
                QTest::mouseClick(box->defaultButton() ? box->defaultButton() : box->buttons().value(0), Qt::LeftButton);
            } else if (boxes.size() == 2 && DownloadWindow::existing() && DownloadWindow::existing()->isVisible()) {
                QTest::mouseClick(DownloadWindow::existing()->cancelBtn, Qt::LeftButton);
                answerer.stop();
            }
        });
        answerer.start(20);
        QVERIFY(MenuClicks::choose(MenuClicks::barOf(&mainWin::instance()), {MenuItem::HelpMenu, MenuItem::appleUpdate}));
        QTRY_VERIFY_WITH_TIMEOUT(!answerer.isActive(), 60000);
        QTRY_VERIFY(!DownloadWindow::exists() || !DownloadWindow::existing()->isVisible());
        // The window's own sentence is in the language its texts take; the
        // reason is Qt's, in the interface's.
        QCOMPARE(boxes.value(1), txt::DownloadWindow::kTransferFailed().arg(
                                     QStringLiteral("updates.versilo.invalid নামের সার্ভার খুঁজে পাওয়া যায়নি")));
    }

    // Why a document could not be opened, or a file not written, as the
    // boxes of an import and of a save quote it: Qt's words for the system's
    // reason, in Bangla.
    void fileReasons_data()
    {
        QTest::addColumn<bool>("writing");
        QTest::addColumn<bool>("closed"); // there, but closed to its reader or writer; else gone
        QTest::addColumn<QString>("reason"); // %1: the file's path
        QTest::newRow("read, gone") << false << false << QStringLiteral("এমন কোনো ফাইল বা ফোল্ডার নেই");
        QTest::newRow("read, closed to its reader") << false << true << QStringLiteral("অনুমতি নেই");
        QTest::newRow("written over, closed to its writer")
            << true << true << QStringLiteral("আগে থেকে থাকা ফাইল %1-এ লেখা যায় না");
    }

    void fileReasons()
    {
        QFETCH(bool, writing);
        QFETCH(bool, closed);
        QFETCH(QString, reason);
        QVERIFY(interfaceIs(true));
        const QString path = QDir(FileIO::dialogFolder()).filePath(QStringLiteral("terms.theolb"));
        const auto removed = fileOfThreeThousandBytes(path);
        if (closed) {
            QVERIFY(QFile::setPermissions(path, writing ? QFileDevice::ReadOwner : QFileDevice::WriteOwner));
            if (QFile(path).open(writing ? QIODevice::WriteOnly | QIODevice::Append : QIODevice::ReadOnly))
                QSKIP("Running as root: a file closed to its owner still opens here.");
        } else {
            QVERIFY(QFile::remove(path));
        }
        // What the box says: after the file's path for an import, whole for a save.
        QString told;
        if (writing) {
            FileIO::WriteFailure failure;
            QVERIFY(!FileIO::writeAtomically(path, "x", &failure));
            told = failure.message(path, QStringLiteral("bn"));
        } else {
            told = ExchangeFile::read(path, EntryKind::Theo, [](const QString &) { return true; }).error;
        }
        QVERIFY2(told.contains(reason.arg(path)), qPrintable(told));
        const QStringList english = latinWords({told.remove(path).remove(QDir::toNativeSeparators(path))});
        QVERIFY2(english.isEmpty(), qPrintable(english.join(QStringLiteral(", "))));
    }

    // The colour dialog the preferences' samples open, read as it comes up
    // and again while it picks a colour from the screen: its title, labels,
    // buttons, tips and what a screen reader hears, all in Bangla.
    void colourDialog()
    {
        QVERIFY(interfaceIs(true));
        QVERIFY(MenuClicks::choose(MenuClicks::barOf(&mainWin::instance()),
                                   {MenuItem::EditMenu, MenuItem::menuPreferences}));
        QTRY_VERIFY(prefsWin::existing() && prefsWin::existing()->isVisible());
        const auto closed = qScopeGuard([] {
            if (prefsWin *prefs = prefsWin::existing())
                prefs->close();
        });
        QVERIFY(QTest::qWaitForWindowExposed(prefsWin::existing()));
        QStringList shown;
        QStringList menu; // a number field's own
        QString title;
        bool picking = false;
        const auto read = [&](QColorDialog *dialog) {
            if (!picking) {
                title = dialog->windowTitle();
                shown = textsShown(dialog);
                menu = contextMenuTexts(dialog->findChild<QSpinBox *>());
                shown << menu;
                const QString pick = QCoreApplication::translate("QColorDialog", "&Pick Screen Color");
                const QList<QPushButton *> buttons = dialog->findChildren<QPushButton *>();
                for (QPushButton *button : buttons) {
                    if (button->text() == pick) {
                        QTest::mouseClick(button, Qt::LeftButton);
                        picking = true;
                    }
                }
                return false;
            }
            // The picking tells where the pointer is; Escape ends it.
            shown << textsShown(dialog);
            QTest::keyClick(dialog, Qt::Key_Escape);
            return true;
        };
        QVERIFY(readModal<QColorDialog>(
            [] {
                QTest::mouseClick(prefsWin::existing()->TextArea1[0]->viewport(), Qt::LeftButton);
                return true;
            },
            read));
        QVERIFY2(picking, "no button to pick a colour from the screen");
        const QStringList english = latinWords(shown);
        QVERIFY2(english.isEmpty(), qPrintable(english.join(QStringLiteral(", "))));
        // And what was read is the dialog's own.
        QCOMPARE(title, QStringLiteral("রং বেছে নিন"));
        QVERIFY2(shown.contains(QStringLiteral("মূল রংগুলি")), qPrintable(shown.join(QLatin1Char('|'))));
        QVERIFY2(menu.contains(QStringLiteral("এক ধাপ বাড়ান")), qPrintable(menu.join(QLatin1Char('|'))));
    }
};

int main(int argc, char *argv[])
{
    return MainWindowFixture::exec<tst_QtTexts, App>(argc, argv);
}
#include "tst_qttexts.moc"
