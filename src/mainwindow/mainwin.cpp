#include "mainwin.h"

#include "localization/catalogue.h"
#include "localization/language.h"
#include "scripture/store/scripturestore.h"
#include "shell/app.h"
#include "shell/documentqueue.h"
#include "shell/menubar.h"
#include "shell/placement.h"
#include "shell/settings.h"
#include "shell/splashwindow.h"
#include "shell/startupreport.h"
#include "shell/windowhelpers.h"

#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QStackedWidget>
#include <QStandardPaths>

namespace {

QPointer<mainWin> &sharedWindow()
{
    static QPointer<mainWin> window;
    return window;
}

QString dataFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("Versilo LB"));
}

// Message texts of the catalogue separate paragraphs with CR.
QString shownText(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

} // namespace

mainWin &mainWin::instance()
{
    if (!sharedWindow())
        sharedWindow() = new mainWin;
    return *sharedWindow();
}

bool mainWin::exists()
{
    return !sharedWindow().isNull();
}

mainWin::mainWin()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("mainWin"));
    setMinimumSize(PrefsLimits::mainWinMinWidth, PrefsLimits::mainWinMinHeight);
    setWindowTitle(Titbits::returnWinSheetTitle());
    setMenuBar(&MenuBar1::instance());

    PagePanel1 = new QStackedWidget(this);
    PagePanel1->setObjectName(QStringLiteral("PagePanel1"));
    setCentralWidget(PagePanel1);

    TimerPrefs.setSingleShot(true);
    TimerPrefs.setInterval(350);
    connect(&TimerPrefs, &QTimer::timeout, this, &mainWin::TimerPrefs_Action);
    Timer1.setSingleShot(true);
    Timer1.setInterval(100);
    connect(&Timer1, &QTimer::timeout, this, &mainWin::Timer1_Action);
    TimerTops.setSingleShot(true);
    TimerTops.setInterval(400);
    connect(&TimerTops, &QTimer::timeout, this, &mainWin::TimerTops_Action);
    TimerCloseRefr.setSingleShot(true);
    TimerCloseRefr.setInterval(100);
    connect(&TimerCloseRefr, &QTimer::timeout, this, &mainWin::TimerCloseRefr_Action);

    Event_Open();
}

mainWin::~mainWin()
{
    // The menu bar belongs to the whole run, not to this window.
    if (layout()->menuBar() == &MenuBar1::instance()) {
        layout()->setMenuBar(nullptr);
        MenuBar1::instance().setParent(nullptr);
    }
}

void mainWin::Event_Open()
{
    QDir().mkpath(dataFolder());
    TimerTops.start();
    TimerPrefs.start();
}

void mainWin::TimerPrefs_Action()
{
    ReadPrefs();
    setTitle();
    if (!refreshWin::exists())
        return;
    refreshWin &splash = refreshWin::instance();
    splash.isDoubleLine = true;
    splash.mmTxt = Titbits::banglaInUse() ? txt::mainWin::kWelcomeAll(QStringLiteral("bn"))
                                          : txt::mainWin::kWelcomeAll();
    splash.secondStr = txt::mainWin::kLoadingDB();
    splash.update();
}

void mainWin::setTitle()
{
    setWindowTitle(Titbits::returnWinSheetTitle());
}

void mainWin::ReadPrefs()
{
    const QString path = prefsFilePath();
    const QList<QScreen *> screens = QGuiApplication::screens();
    Titbits::currentScreenIndex = screens.size() > 1 ? Titbits::GetScreenIndex(this) : 0;
    const PrefsFileResult file = readPrefsFile(path);
    if (file.state == PrefsFileResult::Read) {
        applyPrefs(file.record);
    } else {
        // No record, or one that cannot be trusted: the first-run defaults,
        // written at once.
        if (file.state == PrefsFileResult::Damaged)
            qWarning("%s: %s", qPrintable(path), qPrintable(file.error));
        newUser = true;
        const QScreen *screen = Titbits::currentScreenIndex >= 0 && Titbits::currentScreenIndex < screens.size()
            ? screens.at(Titbits::currentScreenIndex)
            : QGuiApplication::primaryScreen();
        const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
        const QColor highlight = palette().color(QPalette::Active, QPalette::Highlight);
        applyPrefs(firstRunPrefs(available, highlight.rgb() & 0xFFFFFF));
        WritePrefs();
    }
    Titbits::resetBounds(this);
    // The language rules of start-up (English forced, Bangla system) are applied
    // with the module settings.
    MenuBar1::instance().loadMenuNames(Titbits::prefsCaption);
    if (App *app = App::instance(); app && app->initerSplash)
        app->initerSplash->arm(true);
}

void mainWin::applyPrefs(const PrefsRecord &record)
{
    prefs = record;
    setGeometry(record.mainWinLeft, record.mainWinTop, record.mainWinWidth, record.mainWinHeight);
    fontsizeLB = record.fontsizeLB;
    tempPane = record.tempPane;
    applyToModule(record);
}

void mainWin::collectPrefs(PrefsRecord &record) const
{
    record = prefs;
    const QRect bounds = geometry();
    record.mainWinTop = bounds.y();
    record.mainWinLeft = bounds.x();
    record.mainWinWidth = bounds.width();
    record.mainWinHeight = bounds.height();
    record.fontsizeLB = fontsizeLB;
    record.tempPane = PagePanel1->count() > 0 ? PagePanel1->currentIndex() : tempPane;
    collectFromModule(record);
}

bool mainWin::WritePrefs()
{
    PrefsRecord record;
    collectPrefs(record);
    QString error;
    if (writePrefsFile(prefsFilePath(), record, &error))
        return true;
    QMessageBox box(QMessageBox::Warning, windowTitle(), txt::mainWin::kPrefsNotSaved(Titbits::interfaceLanguage()),
                    QMessageBox::Ok, isVisible() ? this : nullptr);
    box.setInformativeText(error);
    box.exec();
    return false;
}

void mainWin::splashIniter_Action(bool atStartUp)
{
    // The restore after a switch of interface language comes with that switch.
    if (atStartUp)
        Timer1.start();
}

void mainWin::Timer1_Action()
{
    initWin();
}

void mainWin::initWin()
{
    initingStart = true;
    QString error;
    if (!ScriptureStore::instance().initWin(Shell::resourceFolder(), &error)) {
        if (refreshWin::exists())
            refreshWin::instance().close();
        QMessageBox box(QMessageBox::Critical, windowTitle(), txt::mainWin::kLoadFailed(Titbits::interfaceLanguage()),
                        QMessageBox::Ok);
        box.setInformativeText(error);
        box.exec();
        QCoreApplication::exit(1);
        return;
    }
    auto *summary = new QLabel(Shell::loadSummary(ScriptureStore::instance()), PagePanel1);
    summary->setAlignment(Qt::AlignCenter);
    PagePanel1->addWidget(summary);
    // The interface language, the book lists and the start page come with the
    // pages; once the verse pop-ups exist, filling them starts the closing timer.
    TimerCloseRefr.start();
}

void mainWin::TimerCloseRefr_Action()
{
    if (refreshWin::exists()) {
        refreshWin::instance().close();
    }
    show();
    const bool toolbarShown = prefs.Toolbar11Visible;
    QRect bounds = geometry();
    if (toolbarShown && bounds.top() < 116)
        bounds.moveTop(116);
    else if (!toolbarShown && bounds.top() < 52)
        bounds.moveTop(52);
    setGeometry(bounds);
    Titbits::AnimateWindowWFS(this, 120000, 0);
    performLast();
}

void mainWin::performLast()
{
    raise();
    activateWindow();
    if (newUser) {
        newUser = false;
        QMessageBox::information(this, windowTitle(), shownText(txt::mainWin::kWelcomeWin(Titbits::interfaceLanguage())));
    }
    Titbits::appReady = true;
    initingStart = false;
}

void mainWin::TimerTops_Action()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        const int index = Titbits::GetScreenIndex(window);
        Titbits::currentScreenIndex = index;
        const QScreen *screen = index >= 0 && index < screens.size() ? screens.at(index) : QGuiApplication::primaryScreen();
        if (!screen)
            continue;
        const QRect available = screen->availableGeometry();
        const QRect frame = window->frameGeometry();
        if (frame.top() < available.top() || frame.top() > available.bottom())
            window->move(frame.left(), available.top());
    }
}

void mainWin::Event_EnableMenuItems()
{
    MenuBar1 &bar = MenuBar1::instance();
    const QString lang = Titbits::interfaceLanguage();
    if (QAction *item = bar.item(QStringLiteral("menuPreferences")))
        item->setEnabled(true);
    if (QAction *item = bar.item(QStringLiteral("viewToolbar")))
        item->setText(prefs.Toolbar11Visible ? txt::Titbits::kHideBar(lang) : txt::Titbits::kShowBar(lang));
    if (QAction *item = bar.item(QStringLiteral("fileSave")))
        item->setText(txt::Titbits::kSave(lang));
    if (QAction *item = bar.item(QStringLiteral("utilInserter")))
        item->setText(txt::Titbits::kInserter(lang));
    if (QAction *item = bar.item(QStringLiteral("FontsBold")))
        item->setChecked(Titbits::textBold);
    if (QAction *item = bar.item(QStringLiteral("editCreateNote")))
        item->setEnabled(false);
    for (const char *name : {"viewRef", "viewWord", "viewTopic", "viewCompare", "viewGospel", "viewConc", "viewOther"}) {
        if (QAction *item = bar.item(QLatin1String(name)))
            item->setChecked(false);
    }
}

void mainWin::importExchangeFile(ExchangeKind kind, const QString &path)
{
    // The user's database and the export and import window come with their
    // own part of the program; until then a handed-over file is only noted.
    Q_UNUSED(kind);
    qInfo("exchange file handed over: %s", qPrintable(path));
}

void mainWin::closeEvent(QCloseEvent *event)
{
    // The other windows close first, the last opened first, so that each
    // stores its own position before the record is written.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        if (*it != this && (*it)->isVisible())
            (*it)->close();
    }
    WritePrefs();
    event->accept();
}
