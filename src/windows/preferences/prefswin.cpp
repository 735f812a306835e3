// The preferences window's frame, its ancient-versions and updates panes, and
// the writing of the preferences file when it closes.

#include "prefswin.h"
#include "prefsdress.h"

#include "controls/appearance.h"
#include "controls/orvelcocoa.h"
#include "controls/projectpicture.h"
#include "controls/toolbars.h"
#include "localization/catalogue.h"
#include "pagekit/listbox.h"
#include "pagekit/settingsbinder.h"
#include "pagekit/taborder.h"
#include "settings/settings.h"
#include "shell/menubar.h"
#include "shell/windowhelpers.h"
#include "windowkit/scrollingbody.h"
#include "windowkit/windowrequests.h"
#include "controls/boxlists.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace PrefsDress;

namespace {

constexpr QSize contentSize(660, 600);

} // namespace

void prefsWin::serve()
{
    WindowRequests::serve<WindowRequest::Preferences>([](int pane) { instance().open(pane); });
}

prefsWin::prefsWin()
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    makeFrame();
    const std::array<void (prefsWin::*)(QWidget *), 4> panes{&prefsWin::makeGeneralPane, &prefsWin::makeVersionsPane,
                                                              &prefsWin::makeSpeechPane, &prefsWin::makeUpdatesPane};
    for (auto make : panes) {
        auto *pane = new QWidget;
        PagePanel1->addWidget(pane);
        (this->*make)(pane);
    }
    for (QAbstractButton *button : PagePanel1->findChildren<QAbstractButton *>())
        fitCaption(button);
    for (QLabel *label : PagePanel1->findChildren<QLabel *>()) {
        if (!label->wordWrap() && label->pixmap().isNull() && label != Label44)
            fitCaption(label);
    }
    orderTabs();
    connect(PagePanel1, &QStackedWidget::currentChanged, this, &prefsWin::PagePanel1_Change);
    connect(&Settings::instance(), &Settings::changed, this, &prefsWin::settingChanged);
    // The window's open event: the voices, then the guard that lets the
    // handlers reach outside the window.
    setVoiceLabels();
    showPane(lastPrefPane);
    mInited = true;
    // Centred on the main screen, then held inside its area by the frame.
    const auto centre = [this](QSize size) {
        QRect bounds(QPoint(0, 0), size);
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            bounds.moveCenter(screen->availableGeometry().center());
        setGeometry(bounds);
    };
    // The size the panes were drawn for, fixed, where the screen has room for
    // it; on a smaller screen as much as the screen leaves, and the panes
    // scroll. (A window fitted to what Qt thinks a screen spares would scroll
    // where it has room.)
    const QSize whole = sizeHint();
    centre(whole);
    setFixedSize(m_body->windowSizeWithin(whole, Titbits::roomInsideFrame(this)));
    centre(size());
    Titbits::keepFrameOnScreen(this);
}

void prefsWin::makeFrame()
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->setMenuBar(MenuBar1::copyFor(this));
    Toolbar21 = new Toolbar2(this);
    Toolbar21->setObjectName(QStringLiteral("Toolbar21"));
    windowsBtn = new QAction(Toolbar21);
    windowsBtn->setObjectName(QStringLiteral("Update"));
    windowsBtn->setCheckable(true);
    const QString lang = Titbits::interfaceLanguage();
    Toolbar21->ToolItem1->setText(txt::Titbits::kGeneral(lang));
    Toolbar21->ToolItem2->setText(txt::Titbits::kBibleVersions(lang));
    Toolbar21->ToolItem3->setText(txt::Titbits::kSpeech(lang));
    windowsBtn->setText(txt::Titbits::kUpdates(lang));
    createToolBar();
    Toolbar21->addAction(windowsBtn);
    connect(Toolbar21, &DesignerToolbar::Action, this, &prefsWin::Toolbar21_Action);
    column->addWidget(Toolbar21);

    auto *content = new QWidget;
    content->setFixedSize(contentSize);
    m_body = new ScrollingBody(content, this);
    column->addWidget(m_body);
    auto *separator = new QFrame(content);
    separator->setObjectName(QStringLiteral("Separator1"));
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    separator->setGeometry(-11, -2, 680, 4);
    PagePanel1 = new QStackedWidget(content);
    PagePanel1->setObjectName(QStringLiteral("PagePanel1"));
    PagePanel1->setGeometry(-1, 0, 661, 572);
    separator->raise();
}

// The panes' tab indexes; the toolbar comes first, before the pane it shows.
void prefsWin::orderTabs()
{
    std::vector<std::pair<QWidget *, int>> tabs = {
        {PagePanel1, 1}, {interfBox, 0}, {paneBox, 1}, {masoraBox, 2}, {RadioButton1[0], 3}, {RadioButton1[1], 8},
        {Listbox1, 14}, {PushButton3, 2}, {speechNmbBox, 22}, {updateBox, 0}, {PushButton4, 1},
    };
    for (int i = 0; i < 5; ++i) {
        tabs.insert(tabs.end(), {{TextArea1[i], 16 + 2 * i}, {clrBtn[i], 17 + 2 * i}});
        tabs.insert(tabs.end(), {{VoicePop[i], 5 + 3 * i}, {speechTestBtn[i], 6 + 3 * i}});
    }
    for (int i = 0; i < 8; ++i)
        tabs.push_back({BibleBox[i], i < 7 ? 2 + i : 10});
    for (const auto &[control, tab] : tabs)
        TabOrder::setIndex(control, tab);
    TabOrder::apply(this);
}

void prefsWin::open(int pane)
{
    if (pane >= 0 && pane <= 3) {
        // A speaker button asks for the Speech pane, which the Preferences
        // command then opens too; the synopsis asks for the versions pane
        // without changing the pane the user chose.
        if (pane == 2)
            lastPrefPane = 2;
        showPane(pane);
    } else {
        showPane(lastPrefPane);
    }
    show();
    raise();
    activateWindow();
}

// The stacked widget is silent when asked for the pane it shows already (the
// first pane of a new window, a second click on a button): the pressed button
// and the title are set all the same.
void prefsWin::showPane(int pane)
{
    pane = std::clamp(pane, 0, 3);
    if (PagePanel1->currentIndex() == pane)
        PagePanel1_Change();
    else
        PagePanel1->setCurrentIndex(pane);
}

void prefsWin::PagePanel1_Change()
{
    QAction *const buttons[] = {Toolbar21->ToolItem1, Toolbar21->ToolItem2, Toolbar21->ToolItem3, windowsBtn};
    QAction *shown = buttons[std::clamp(PagePanel1->currentIndex(), 0, 3)];
    // A pane chosen from outside the toolbar leaves no other button pressed.
    for (QAction *button : buttons)
        button->setChecked(button == shown);
    setWindowTitle(Localization::plainCaption(shown->text()));
}

void prefsWin::Toolbar21_Action(QAction *item)
{
    for (QAction *button : {Toolbar21->ToolItem1, Toolbar21->ToolItem2, Toolbar21->ToolItem3, windowsBtn})
        button->setChecked(false);
    const QString name = item->objectName();
    int pane = 3;
    if (name == QLatin1String("ToolItem1"))
        pane = 0;
    else if (name == QLatin1String("ToolItem2"))
        pane = 1;
    else if (name == QLatin1String("ToolItem3"))
        pane = 2;
    showPane(pane);
    createToolBar();
    lastPrefPane = PagePanel1->currentIndex();
}

void prefsWin::createToolBar()
{
    const bool dark = Appearance::isDark(this);
    const std::pair<QAction *, const char *> icons[] = {{Toolbar21->ToolItem1, "gearWin"},
                                                        {Toolbar21->ToolItem2, "scrollWin"},
                                                        {Toolbar21->ToolItem3, "speechBigWin"},
                                                        {windowsBtn, "updateWin"}};
    for (const auto &[button, name] : icons) {
        const ProjectPicture picture = ProjectPicture::named(QLatin1String(name));
        QIcon icon;
        for (int scale = 1; scale <= 3; ++scale) {
            const QPixmap pixmap = picture.pixmap(scale);
            icon.addPixmap(dark ? OrvelCocoa::NSIconTemplateSetColor(pixmap, QColor(0xFFFFFF)) : pixmap);
        }
        button->setIcon(icon);
    }
}

void prefsWin::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        createToolBar();
}

// --- Ancient versions pane

void prefsWin::makeVersionsPane(QWidget *pane)
{
    const bool inBangla = Titbits::banglaInUse();
    const LocalizedConstant *const captions[] = {&txt::prefsWin::kLXXOT,       &txt::prefsWin::kOnkelosOT,
                                                 &txt::prefsWin::kNeophitiOT,  &txt::prefsWin::kTargumJonathan,
                                                 &txt::prefsWin::kTargumOther, &txt::prefsWin::kVulgataOT,
                                                 &txt::prefsWin::kPeshittaNT,  &txt::prefsWin::kVulgataNT};
    constexpr int tops[] = {132, 159, 186, 213, 240, 267, 309, 336};
    constexpr int widths[] = {400, 400, 400, 400, 400, 350, 339, 304};
    for (int i = 0; i < 8; ++i) {
        QCheckBox *box = make<QCheckBox>(pane, "BibleBox", QRect(44, tops[i], widths[i], 20));
        BibleBox[i] = box;
        setCaption(box, (*captions[i])());
        if (inBangla) {
            bangla(box, *captions[i], 17, true);
            box->resize(box->width() + 60, box->height() + 4);
            if (i == 7)
                moveBy(box, 0, 2);
        }
        // Each box shows one flag of the eight; the main window's pages
        // hear of the change and show their ancient texts again.
        SettingsBinder::bindCheckBox(box, {PrefsField::pVersions, [i] { return int(Titbits::pVersions[i]); },
                                           [i](int ticked) {
                                               auto versions = Titbits::pVersions;
                                               versions[i] = ticked != 0;
                                               Settings::set<PrefsField::pVersions>(versions);
                                           }});
    }
    Label5 = make<QLabel>(pane, "Label5", QRect(19, 16, 621, 42));
    Label5->setAlignment(Qt::AlignCenter);
    Label6 = make<QLabel>(pane, "Label6", QRect(19, 63, 621, 60));
    small(Label6);
    Label8 = make<QLabel>(pane, "Label8", QRect(19, 380, 621, 52));
    small(Label8);
    const std::pair<QLabel *, const LocalizedConstant *> texts[] = {
        {Label5, &txt::prefsWin::kVersExpl}, {Label6, &txt::prefsWin::kVersExpl2}, {Label8, &txt::prefsWin::kSyrianFnt}};
    for (const auto &[label, caption] : texts) {
        label->setWordWrap(true);
        label->setText(Localization::plainCaption((*caption)()));
    }
    if (inBangla) {
        bangla(Label5, txt::prefsWin::kVersExpl, 18, true);
        moveBy(Label5, 0, -3);
        bangla(Label6, txt::prefsWin::kVersExpl2, 16, true);
        moveBy(Label6, 0, -3);
        bangla(Label8, txt::prefsWin::kSyrianFnt, 16, true);
        Label8->resize(Label8->width(), Label8->height() + 12);
        for (QLabel *label : {Label5, Label6, Label8})
            label->setText(Localization::plainCaption(label->text()));
    }
    for (QLabel *label : {Label5, Label6, Label8})
        fitLines(label);
    Label5->setAlignment(Qt::AlignCenter);
}

// --- Updates pane

void prefsWin::makeUpdatesPane(QWidget *pane)
{
    updateBox = make<QCheckBox>(pane, "updateBox", QRect(44, 54, 334, 20));
    setCaption(updateBox, txt::prefsWin::kCheckAtLaunch());
    PushButton4 = make<QPushButton>(pane, "PushButton4", QRect(382, 54, 116, 20));
    setCaption(PushButton4, txt::prefsWin::kCheckNow());
    Label43 = make<QLabel>(pane, "Label43", QRect(63, 86, 527, 20));
    small(Label43);
    // The explanation keeps the system's language, also in the Bangla interface.
    Label43->setText(txt::prefsWin::kCheckExpl());
    if (Titbits::banglaInUse()) {
        bangla(updateBox, txt::prefsWin::kCheckAtLaunch, 17, true);
        updateBox->resize(updateBox->width(), 24);
        bangla(PushButton4, txt::prefsWin::kCheckNow, 18, false);
        PushButton4->resize(PushButton4->width() + 6, 24);
    }
    PushButton4->setVisible(true);
    SettingsBinder::bind<PrefsField::checkUpdatesAtLaunch>(updateBox);
    connect(PushButton4, &QPushButton::clicked, this, &prefsWin::PushButton4_Action);
    // Until a window checks for updates the button waits disabled.
    WindowRequests::gate(PushButton4, WindowRequest::CheckUpdates);
}

void prefsWin::PushButton4_Action()
{
    WindowRequests::ask<WindowRequest::CheckUpdates>();
}

// --- Closing

void prefsWin::closeEvent(QCloseEvent *event)
{
    writePrefs();
    event->accept();
}

// The record is replaced in one step or not at all: a failed write leaves the
// file saved before, and the user is told.
bool prefsWin::writePrefs()
{
    const QString path = prefsFilePath();
    FileIO::WriteFailure failure;
    if (writePrefsFile(path, prefsInForce(), &failure))
        return true;
    const QString lang = Titbits::interfaceLanguage();
    auto *box = new BoxLists::Box(QMessageBox::Warning, txt::mainWin::kPrefsNotSaved(lang), QMessageBox::Ok);
    box->setObjectName(QStringLiteral("prefsNotSaved"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setInformativeText(failure.message(path, lang));
    box->open();
    return false;
}
