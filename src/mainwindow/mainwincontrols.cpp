// The main window's body: the page panel with its seven pages, the toolbar,
// the tips balloon, the separator and the window's timers. Everything is made
// here, once, while the window is constructed.

#include "mainwin.h"
#include "windowkit/windowrequests.h"
#include "pageicons.h"

#include "controls/appearance.h"
#include "controls/canvasbutton.h"
#include "controls/iconbuttons.h"
#include "controls/speechcanvas.h"
#include "controls/toolbars.h"
#include "localization/catalogue.h"
#include "pagekit/anchorlayout.h"
#include "pagekit/designrows.h"
#include "mainwindow/pages/reading/readingpage.h"
#include "mainwindow/pages/wordsearch/wordpage.h"
#include "mainwindow/pages/topics/topicspage.h"
#include "mainwindow/pages/compare/comparepage.h"
#include "mainwindow/pages/synopsis/synopsispage.h"
#include "mainwindow/pages/concordance/concordancepage.h"
#include "mainwindow/pages/introductions/intropage.h"
#include "pagekit/tipsballoon.h"
#include "windowkit/windowrequests.h"

#include <QCheckBox>
#include <QFrame>
#include <QStackedWidget>
#include <QTextEdit>
#include <QUrl>

using Anchor::locks;

namespace {

// The window's content area at its design size and at its smallest.
constexpr QSize designSize(850, 460);
constexpr QSize smallestSize(850, 350);

} // namespace

namespace {

// The main window as the speech buttons see it: their tip depends on the
// reading page's box for the ancient-language texts.
class MainWindowSpeechHost final : public SpeechButtonHost
{
public:
    explicit MainWindowSpeechHost(mainWin &window) : m_window(window) {}

    bool isMainWindow(const QWidget *window) const override { return window == &m_window; }
    bool originalTextTicked() const override { return m_window.reading().extraLang->isChecked(); }
    // The preferences window remembers the Speech pane as the one shown last.
    void showSpeechPreferences() override { WindowRequests::ask<WindowRequest::Preferences>(2); }

private:
    mainWin &m_window;
};

} // namespace

void mainWin::CreateControls()
{
    contentArea = new QWidget(this);
    contentArea->setObjectName(QStringLiteral("contentArea"));
    contentArea->setMinimumSize(smallestSize);
    contentArea->resize(designSize);
    setCentralWidget(contentArea);
    windowAnchors = new AnchorLayout(contentArea, QPoint(0, 0), designSize);
    speechHost = std::make_unique<MainWindowSpeechHost>(*this);
    speechCanvas::host = speechHost.get();

    Toolbar11 = new Toolbar1(this);
    Toolbar11->setObjectName(QStringLiteral("Toolbar11"));
    addToolBar(Qt::TopToolBarArea, Toolbar11);
    connect(Toolbar11, &DesignerToolbar::Action, this, &mainWin::Toolbar11_Action);

    applyDesignRows({{slot(PagePanel1), "PagePanel1", -1, nullptr, {-1, -7, 852, 467}, locks("L T R B"), noFont()}},
                    contentArea, *windowAnchors);
    PagePanel1->setFocusPolicy(Qt::NoFocus);
}

// What comes after the pages, in the order it always came.
void mainWin::finishControls()
{
    PagePanel1->setCurrentIndex(0);
    connect(PagePanel1, &QStackedWidget::currentChanged, this, &mainWin::PagePanel1_Change);

    createWindowControls();
    createTimers();

    // The menu bar and toolbar come on top of the content's smallest size.
    setMinimumSize(minimumSize().expandedTo(minimumSizeHint()));
    Toolbar11_Open();
    tipsCanvas_Open();
    Separator1_Open();
    connectFrame();
}

void mainWin::connectFrame()
{
    connectHelpButtons();
    // Pressed anywhere on it, a link button opens its page when released.
    connect(intro().Canvas8, &CanvasButton::mouseUp, this,
            [this] { openLink(QUrl(txt::mainWin::kOrvelsiteSoft())); });
    connect(intro().Canvas7, &CanvasButton::mouseUp, this,
            [this] { openLink(QUrl(Titbits::ebookStoreAddress)); });
    // The toolbar is shown and hidden from the View menu only, which keeps
    // the setting and the menu's caption in step.
    Toolbar11->toggleViewAction()->setEnabled(false);
    Toolbar11->setMovable(false);
}

// The seven pages in their order, then the rest of the body.
void mainWin::makeBodyPart()
{
    switch (m_bodyParts++) {
    case 0: PagePanel1->addWidget(m_reading = new ReadingPage(*this, PagePanel1)); break;
    case 1: PagePanel1->addWidget(m_word = new WordPage(*this, PagePanel1)); break;
    case 2: PagePanel1->addWidget(m_topics = new TopicsPage(*this, PagePanel1)); break;
    case 3: PagePanel1->addWidget(m_compare = new ComparePage(*this, PagePanel1)); break;
    case 4: PagePanel1->addWidget(m_synopsis = new SynopsisPage(*this, PagePanel1)); break;
    case 5: PagePanel1->addWidget(m_concordance = new ConcordancePage(*this, PagePanel1)); break;
    case 6: PagePanel1->addWidget(m_intro = new IntroPage(*this, PagePanel1)); break;
    default:
        finishControls();
        installLayoutHooks();
        // Made whole at once, the window takes its colours when it opens.
        if (m_bodyInTurns)
            resetColors();
        break;
    }
}

void mainWin::makeBodyInTurns()
{
    // Finished meanwhile by whatever needed it.
    if (bodyWhole())
        return;
    makeBodyPart();
    if (!bodyWhole())
        QTimer::singleShot(0, this, &mainWin::makeBodyInTurns);
}

void mainWin::finishBody()
{
    while (!bodyWhole())
        makeBodyPart();
}

void mainWin::createWindowControls()
{
    using namespace Design;
    // The tips balloon waits below the design area until a help button places
    // it; the separator runs past both sides of the window along its top.
    applyDesignRows({
        {slot(tipsCanvas), "tipsCanvas", -1, nullptr, {163, 512, 398, 210}, locks("T R"), noFont()},
        {slot(Separator1), "Separator1", -1, nullptr, {-29, -6, 908, 4}, locks("L T R"), noFont()},
    }, contentArea, *windowAnchors);
    Separator1->setFrameShape(QFrame::HLine);
    Separator1->setFrameShadow(QFrame::Sunken);
}

void mainWin::createTimers()
{
    struct TimerRow
    {
        QTimer &timer;
        int period;
        bool single;
        void (mainWin::*action)();
    };
    // Every timer is off until its starter runs it; "single" ones tick once.
    const TimerRow rows[] = {
        {TimerLoad, 100, true, &mainWin::TimerLoad_Action},
        {TimerSearchNormal, 100, true, &mainWin::TimerSearchNormal_Action},
        {TimerRestore, 50, true, &mainWin::TimerRestore_Action},
        {TimerRestore2, 50, true, &mainWin::TimerRestore2_Action},
        {TimerRestore3, 100, true, &mainWin::TimerRestore3_Action},
        {TimerInserter, 600, true, &mainWin::TimerInserter_Action},
        {TimerShowInsert, 400, true, &mainWin::TimerShowInsert_Action},
        {TimerWelcome, 500, true, &mainWin::TimerWelcome_Action},
        {TimerSubRestore, 200, true, &mainWin::TimerSubRestore_Action},
        {TimerPagePanelRefresh, 1000, true, &mainWin::TimerPagePanelRefresh_Action},
        {TimerSpeakingWin32, 500, false, &mainWin::TimerSpeakingWin32_Action},
        {TimerSyn, 10, true, &mainWin::TimerSyn_Action},
        {TimerCheckUpdatesWin, 3000, true, &mainWin::TimerCheckUpdatesWin_Action},
        {timerBibleReset, 10, true, &mainWin::timerBibleReset_Action},
        {TimerZoomer, 1000, true, &mainWin::TimerZoomer_Action},
        {TimerLoadAudio, 2000, true, &mainWin::TimerLoadAudio_Action},
    };
    for (const TimerRow &row : rows) {
        row.timer.setInterval(row.period);
        row.timer.setSingleShot(row.single);
        connect(&row.timer, &QTimer::timeout, this, row.action);
    }
}

void mainWin::Toolbar11_Open()
{
    returnMyIcon(Appearance::isDark(Toolbar11));
    setToolbarCaptions(QString());
}

void mainWin::setToolbarCaptions(const QString &lang)
{
    Toolbar11->ToolItem1->setText(txt::Titbits::kSearchByRef(lang));
    Toolbar11->ToolItem2->setText(txt::Titbits::kSearchByWord(lang));
    Toolbar11->ToolItem3->setText(txt::Titbits::kSearchByTopics(lang));
    Toolbar11->ToolItem4->setText(txt::Titbits::kSearchComp(lang));
    Toolbar11->ToolItem5->setText(txt::Titbits::kSynopsis(lang));
    Toolbar11->ToolItem6->setText(txt::Titbits::kConc(lang));
    Toolbar11->ToolItem7->setText(txt::Titbits::kOther(lang));
}

// The separator has nothing to do when it opens.
void mainWin::Separator1_Open() {}

// --- Handlers that do nothing yet: each names the behaviour that fills it

void mainWin::TimerLoad_Action() { reading().TimerLoad_Action(); }
void mainWin::TimerSearchNormal_Action() { reading().TimerSearchNormal_Action(); }
void mainWin::TimerInserter_Action() { showInserter(-1); }
void mainWin::TimerShowInsert_Action() { showInserter(alphaIdx); }
void mainWin::TimerPagePanelRefresh_Action() {} // pane layout
void mainWin::TimerSpeakingWin32_Action() {} // speech
void mainWin::TimerSyn_Action() { m_synopsis->TimerSyn_Action(); } // the synopsis page turns the chosen row into columns
void mainWin::TimerCheckUpdatesWin_Action()
{
    WindowRequests::ask<WindowRequest::StartupUpdateCheck>();
}
void mainWin::timerBibleReset_Action() { reading().timerBibleReset_Action(); }
void mainWin::TimerZoomer_Action() {} // utility windows (zoom)
void mainWin::TimerLoadAudio_Action() {} // speech
