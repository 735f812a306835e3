#include "versionswin.h"

#include "controls/appearance.h"
#include "controls/fieldbuttons.h"
#include "controls/iconbuttons.h"
#include "controls/orvelcocoa.h"
#include "controls/projectpicture.h"
#include "controls/speechcanvas.h"
#include "controls/swatches.h"
#include "controls/toolbars.h"
#include "localization/catalogue.h"
#include "localization/language.h"
#include "pagekit/anchorlayout.h"
#include "pagekit/designrows.h"
#include "pagekit/fieldtools.h"
#include "pagekit/listbox.h"
#include "pagekit/pagecontrols.h"
#include "pagekit/screenreadernames.h"
#include "pagekit/speechmenus.h"
#include "pagekit/textareas.h"
#include "pagekit/tipsballoon.h"
#include "settings/settings.h"
#include "shell/menubar.h"
#include "shell/windowhelpers.h"
#include "speech/speaker.h"
#include "speech/voices.h"
#include "typefaces/families.h"
#include "versions/versionbooks.h"
#include "windowkit/windowrequests.h"
#include "windowkit/windowroles.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QStackedWidget>
#include <QSvgRenderer>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>

namespace vw = txt::versionsWin;

namespace {

QString lang()
{
    return Titbits::interfaceLanguage();
}

void takeBangla(QWidget *control, int size, bool bold)
{
    QFont font = control->font();
    font.setFamily(Titbits::banglaFamily());
    font.setPixelSize(size);
    font.setBold(bold);
    control->setFont(font);
}

// The program's own toolbar pictures, drawn from their SVG at the screen's resolution.
QPixmap picture(const char *name, qreal ratio)
{
    QSvgRenderer svg(QStringLiteral(":/versions/icons/%1.svg").arg(QLatin1String(name)));
    QPixmap pixmap(QSize(32, 32) * ratio);
    pixmap.fill(Qt::transparent);
    QPainter g(&pixmap);
    svg.render(&g);
    g.end();
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

// The title of the word list of a searched text, by its id.
QString returnInserterTxt(int textId)
{
    const QString l = Titbits::interfaceLanguage();
    switch (textId) {
    case 0: return txt::Titbits::kInserterHebrew(l);
    case 1:
    case 2: return txt::Titbits::kInserterGreek(l);
    case 3:
    case 4:
    case 5:
    case 6: return txt::Titbits::kInserterAramaic(l);
    case 7: return txt::Titbits::kInserterLatin(l);
    default: return txt::Titbits::kInserterSyriac(l);
    }
}

} // namespace

bool versionsWin::bangla()
{
    return Titbits::banglaInUse();
}

versionsWin::versionsWin()
{
    // versionsWin.Layout: the frame.
    setWindowTitle(txt::Titbits::kBibleVersions());
    setWindowFlags(Qt::Window);
    setMenuBar(MenuBar1::copyFor(this));
    CreateControls();
    adjustSize();
    resize(designWidth, height() - m_content->height() + designHeight);
    setMinimumSize(size());
    setMaximumSize(32000, 32000);
    openControls();
    Event_Open();
}

versionsWin::~versionsWin() = default;

void versionsWin::open()
{
    versionsWin &win = instance();
    win.loadOldVersions();
    if (!win.isVisible() && reopenMaximized)
        win.showMaximized();
    else
        win.show();
    win.raise();
    win.activateWindow();
}

// The open handlers of the controls, in the order the controls were made.
void versionsWin::openControls()
{
    Label7->setText(QString());
    if (bangla()) {
        takeBangla(Label7, 17, true);
        m_textsAnchors->adjust(Label7, 0, -3);
        for (QComboBox *pop : {PopupMenu1, PopupMenu2}) {
            takeBangla(pop, 17, true);
            m_textsAnchors->adjust(pop, 0, -6);
        }
        takeBangla(Listbox1, 18, false);
        Listbox1->setDefaultRowHeight(20);
    }
    Label0_Open();
    Listbox1->CellBackgroundPaint = [this](QPainter &g, int, int, const QRect &cell) {
        return PageControls::paintListBase(Listbox1, g, cell);
    };
    Listbox2->CellBackgroundPaint = [this](QPainter &g, int, int, const QRect &cell) {
        return PageControls::paintListBase(Listbox2, g, cell);
    };
    Listbox2->CompareRows = [this](int row1, int row2, int, int &result) {
        const int a = Listbox2->topLevelItem(row1)->data(0, Qt::UserRole + 9).toInt();
        const int b = Listbox2->topLevelItem(row2)->data(0, Qt::UserRole + 9).toInt();
        result = (a > b) - (a < b);
        return true;
    };
    connect(Listbox1, &QTreeWidget::itemSelectionChanged, this, &versionsWin::Listbox1_Change);
    connect(PopupMenu1, &QComboBox::currentIndexChanged, this, &versionsWin::PopupMenu1_Change);
    connect(PopupMenu2, &QComboBox::currentIndexChanged, this, &versionsWin::PopupMenu2_Change);
    connect(PagePanel1, &QStackedWidget::currentChanged, this, &versionsWin::PagePanel1_Change);
    connect(PagePanel2, &QStackedWidget::currentChanged, this, &versionsWin::PagePanel2_Change);
    for (int i = 0; i < 2; ++i) {
        // The user's choice stands: a remembered testament still waiting to be shown gives way.
        connect(RadioButton1[i], &QRadioButton::clicked, this, [this, i] {
            Timer3->stop();
            RadioButton1_Action(i);
        });
        connect(RadioButton2[i], &QRadioButton::clicked, this,
                [i] { Settings::set<PrefsField::versionsHighlightHits>(i); });
    }
    for (int i = 0; i < 5; ++i) {
        Label0[i]->installEventFilter(this);
        Label0[i]->setCursor(Qt::PointingHandCursor);
    }
    connect(Timer2, &QTimer::timeout, this, [this] {
        show();
        raise();
    });
    connect(Timer3, &QTimer::timeout, this, [this] {
        RadioButton1[1]->setChecked(true);
        RadioButton1_Action(1);
    });
    // The speak buttons stand a pixel higher than designed.
    for (speechCanvas *button : speechCanvases)
        m_textsAnchors->adjust(button, 0, -1);
    m_searchAnchors->adjust(speechCanvas6, 0, -1);

    SyriacPop->addItems({QStringLiteral("Serto"), QStringLiteral("Estrangelo")});
    SyriacPop2->addItems({QStringLiteral("Serto"), QStringLiteral("Estrangelo")});
    connect(SyriacPop, &QComboBox::currentIndexChanged, this, &versionsWin::SyriacPop_Change);
    connect(SyriacPop2, &QComboBox::currentIndexChanged, this, &versionsWin::SyriacPop2_Change);
    SyriacPop->setCurrentIndex(Titbits::syriacScript == 0 ? 0 : 1);
    SyriacPop_Change(SyriacPop->currentIndex());
    SyriacPop2->setCurrentIndex(Titbits::syriacScript == 0 ? 0 : 1);
    m_textsAnchors->adjust(SyriacPop, 0, -3);

    const QString l = lang();
    // The short labels of the version lines, their closing blank kept.
    namespace mw = txt::mainWin;
    versionPop->addItems({vw::kOrigVersionHB(l), vw::kOrigVersionGr(l), mw::kShortLXX(l), mw::kShortOnkelos(l),
                          mw::kShortNeophiti(l), mw::kShortJonathan(l), vw::kShortKetuvim(l), mw::kShortVulgata(l),
                          mw::kShortPeshitta(l)});
    connect(versionPop, &QComboBox::currentIndexChanged, this, &versionsWin::versionPop_Change);
    connect(Listbox2, &QTreeWidget::itemSelectionChanged, this, &versionsWin::Listbox2_Change);
    Canvas7->installEventFilter(this);
    connect(findField, &QLineEdit::returnPressed, this, &versionsWin::findField_Enter);
    findField_Open();
    connect(findField, &QLineEdit::textEdited, this, &versionsWin::findField_Typed);
    for (int i = 0; i < 2; ++i) {
        connect(RadioButton2[i], &QRadioButton::clicked, this, [this, i] { RadioButton2_Action(i); });
    }
    CheckBox2->setChecked(Titbits::versionsSelectAllBooks);
    connect(CheckBox2, &QCheckBox::toggled, this,
            [](bool on) { Settings::set<PrefsField::versionsSelectAllBooks>(on); });
    RadioButton2[Titbits::versionsHighlightHits == 0 ? 0 : 1]->setChecked(true);
    Canvas4->mColor = QColor(QRgb(quint32(Titbits::versionsFindColor) & 0xFFFFFF));
    connect(Canvas4, &QAbstractButton::clicked, this,
            [this] { Canvas4_MouseUp(QGuiApplication::keyboardModifiers().testFlag(Qt::AltModifier)); });
    Label1->setText(QString());
    wordInsertBtn->pDictLanguage = pictCanvas::Greek;
    wordInsertBtn->pictPict = ProjectPicture::named(QStringLiteral("dictpict"));
    m_searchAnchors->adjust(wordInsertBtn, -6, 0);
    // Usable as soon as the word lists are served.
    wordInsertBtn->setEnabled(true);
    WindowRequests::gate(wordInsertBtn, WindowRequest::AncientInserter);
    // The list opened by the button leaves the keyboard in the search field.
    connect(wordInsertBtn, &CanvasButton::mouseUp, this, [this](int x, int y) {
        Titbits::toggleInserterOther(this, wordInsertBtn->rect().contains(x, y));
        activateWindow();
    });
    wordInsertBtn->setToolTip(vw::kInserterGr(l));
    connect(infoSpelling, &CanvasButton::mouseUp, this, &versionsWin::infoSpelling_MouseUp);

    areas_Open();
    Labels_Open();
    RadioButton1_Open();
    // The toolbar's open handler.
    Toolbar31->ToolItem1->setText(vw::kTexts(l));
    Toolbar31->ToolItem2->setText(vw::kSearchVersion(l));
    connect(Toolbar31, &DesignerToolbar::Action, this, &versionsWin::Toolbar31_Action);
    const bool search = Titbits::versionsPage != 0;
    Toolbar31->ToolItem1->setChecked(!search);
    Toolbar31->ToolItem2->setChecked(search);
    createToolBarVersions();
    nameControls();
    PagePanel2->setCurrentIndex(search ? 1 : 0);
    setWindowTitle(Localization::plainCaption(txt::Titbits::kBibleVersions(l)) + QStringLiteral(": ")
                   + (search ? vw::kSearchVersion(l) : vw::kTexts(l)));
    bindMenus();
}

// What a screen reader calls the controls with no caption of their own: the
// words the main window's selectors are known by, the hint under the search
// field, the heading above each column.
void versionsWin::nameControls()
{
    const QString l = lang();
    PopupMenu1->setAccessibleName(txt::mainWin::kChapter(l));
    PopupMenu2->setAccessibleName(txt::mainWin::kVerse(l));
    for (ListBox *books : {Listbox1, Listbox2})
        books->setAccessibleName(txt::mainWin::kBook(l));
    for (QComboBox *script : {SyriacPop, SyriacPop2})
        script->setAccessibleName(ScreenReaderNames::spoken(vw::kPeshFont(l)));
    versionPop->setAccessibleName(ScreenReaderNames::spoken(txt::Titbits::kBibleVersions(l)));
    findField->setAccessibleName(vw::kEnterFire(l));
    TextArea1->setAccessibleName(vw::kSearchVersion(l));
    for (int k = 0; k < int(Label0.size()); ++k)
        nameColumn(k);
}

void versionsWin::Labels_Open()
{
    const QString l = lang();
    if (Titbits::versionsPage == 1)
        Label5->setText(vw::kVersionsSearch());
    // Label11 stands two pixels higher and one further right in every language.
    m_anchors->adjust(Label11, 1, -2);
    if (!bangla())
        return;
    Label5->setText(Titbits::versionsPage == 0 ? vw::kVersionsExpl(l) : vw::kVersionsSearch(l));
    Label8->setText(vw::kCutPasteWarning(l));
    Label11->setText(vw::kPeshFont(l));
    for (QLabel *label : {Label5, Label8, Label11})
        takeBangla(label, 15, true);
    // The Bangla caption is wider than the design's room: it grows to the
    // left, towards the middle of the window, as it stands at the right.
    const int need = Label11->fontMetrics().horizontalAdvance(Label11->text()) + 2;
    if (need > Label11->width())
        m_anchors->adjust(Label11, Label11->width() - need, 0, need - Label11->width());
    m_anchors->adjust(Label5, 0, -1);
    m_anchors->adjust(Label8, 0, -2);
    for (QWidget *control : {static_cast<QWidget *>(Label7), static_cast<QWidget *>(Label9),
                             static_cast<QWidget *>(Label10), static_cast<QWidget *>(CheckBox2)})
        takeBangla(control, 15, false);
    // The Bangla line stands taller: it starts below the query field.
    m_searchAnchors->adjust(Label9, 0, 4);
    applyCaptions(m_captions, l);
    Label7->clear();
    Label5->setText(Titbits::versionsPage == 0 ? vw::kVersionsExpl(l) : vw::kVersionsSearch(l));
}

void versionsWin::Event_Open()
{
    // Bounds: a kept size below the least one gives the present size.
    QRect bounds = geometry();
    const int h = Titbits::versionsHeight < minimumHeight() ? height() : int(Titbits::versionsHeight);
    const int w = Titbits::versionsWidth < minimumWidth() ? width() : int(Titbits::versionsWidth);
    bounds = QRect(Titbits::versionsLeft, Titbits::versionsTop, w, h);
    // Never placed before: in the middle of the screen, so that its title bar
    // is not pushed above the screen's top edge.
    const bool neverPlaced = Titbits::versionsLeft == 0 && Titbits::versionsTop == 0
                             && Titbits::versionsWidth == 0 && Titbits::versionsHeight == 0;
    if (const QScreen *screen = QGuiApplication::primaryScreen(); neverPlaced && screen)
        bounds.moveCenter(screen->availableGeometry().center());
    setGeometry(bounds);
    Titbits::resetBounds(this);

    tagsUb = QString::fromLatin1(Titbits::versionBookCodesList).remove(QLatin1Char('/')).split(QLatin1Char('*'));
    tagsUbT = txt::Titbits::booksTag(lang()).remove(QLatin1Char('/')).split(QLatin1Char('*'));
    Canvas7->resize(Listbox2->width() + 1, Canvas7->height());
    if (bangla()) {
        takeBangla(versionPop, 17, true);
        // Tall enough for the marks above and below the Bangla letters.
        m_searchAnchors->adjust(versionPop, 0, -10, 0, 10);
        m_anchors->adjust(SyriacPop2, 0, -6);
        m_anchors->adjust(Label11, 0, -6);
    }
    m_anchors->relayout();
    m_textsAnchors->relayout();
    m_searchAnchors->relayout();
    syrianEntered = true;
    bookNames = VersionSpeech::createDictNmb(lang());
}

void versionsWin::closeEvent(QCloseEvent *event)
{
    if (Speaker::instance().isSpeaking())
        Titbits::oleStopSpeaking();
    Titbits::closeInserterWinOther();
    // A maximised window keeps the bounds it had before, and opens maximised again.
    const QRect bounds = isMaximized() ? normalGeometry() : geometry();
    reopenMaximized = isMaximized();
    Settings::set<PrefsField::versionsLeft>(bounds.left());
    Settings::set<PrefsField::versionsHeight>(bounds.height());
    Settings::set<PrefsField::versionsWidth>(bounds.width());
    Settings::set<PrefsField::versionsTop>(bounds.top());
    event->accept();
}

void versionsWin::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    doResing();
}

void versionsWin::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    switch (event->type()) {
    case QEvent::WindowStateChange:
        isMax = windowState().testFlag(Qt::WindowMaximized);
        break;
    case QEvent::PaletteChange:
        createToolBarVersions();
        break;
    default:
        break;
    }
}

void versionsWin::createToolBarVersions()
{
    const qreal ratio = devicePixelRatioF();
    QPixmap texts = picture("scrollWin", ratio);
    QPixmap search = picture("searchWin", ratio);
    if (Appearance::isDark(this)) {
        texts = OrvelCocoa::NSIconTemplateSetColor(texts, QColor(0xFFFFFF));
        search = OrvelCocoa::NSIconTemplateSetColor(search, QColor(0xFFFFFF));
    }
    Toolbar31->ToolItem1->setIcon(QIcon(texts));
    Toolbar31->ToolItem2->setIcon(QIcon(search));
}

void versionsWin::Toolbar31_Action(QAction *item)
{
    const QString l = lang();
    Toolbar31->ToolItem1->setChecked(false);
    Toolbar31->ToolItem2->setChecked(false);
    QString suffix = Toolbar31->ToolItem1->text();
    if (item == Toolbar31->ToolItem1) {
        Toolbar31->ToolItem1->setChecked(true);
        PagePanel2->setCurrentIndex(0);
        Label5->setText(vw::kVersionsExpl(l));
        // The word list serves the Search page only.
        Titbits::closeInserterWinOther();
        Label11->hide();
        SyriacPop2->hide();
    } else if (item == Toolbar31->ToolItem2) {
        suffix = Toolbar31->ToolItem2->text();
        Toolbar31->ToolItem2->setChecked(true);
        PagePanel2->setCurrentIndex(1);
        Label5->setText(vw::kVersionsSearch(l));
        const bool peshitta = versionPop->currentIndex() == 8;
        Label11->setVisible(peshitta);
        SyriacPop2->setVisible(peshitta);
    }
    setWindowTitle(Localization::plainCaption(txt::Titbits::kBibleVersions(l)) + QStringLiteral(": ") + suffix);
    Settings::set<PrefsField::versionsPage>(PagePanel2->currentIndex());
    createToolBarVersions();
}

void versionsWin::PagePanel2_Change()
{
    if (tipsCanvas->tipsShown())
        tipsCanvas->hideTips();
    allowSpeech = true;
    Label10->hide();
    if (Speaker::instance().isSpeaking())
        Titbits::oleStopSpeaking();
}

void versionsWin::infoSpelling_MouseUp(int x, int y)
{
    if (tipsCanvas->tipsShown()) {
        tipsCanvas->hideTips();
        return;
    }
    if (!(x > 0 && x < infoSpelling->width() && y > 0 && y < infoSpelling->height()))
        return;
    const QString text = vw::kSpelling(Titbits::banglaInterface ? QStringLiteral("bn") : QString());
    const QRect button(infoSpelling->mapTo(m_content, QPoint(0, 0)), infoSpelling->size());
    tipsCanvas->showTips(text, button, BalloonPlacement::Side::Beside);
}

void versionsWin::bindMenus()
{
    m_bindings.bind(MenuItem::StartSpeechMenu, [this] { return startSpeechMenu_Action(); });
    m_bindings.bind(MenuItem::utilInserter, [this] {
        // The word list writes into the Search page's field: on the Texts
        // page the command does nothing, whatever reached it.
        if (PagePanel2->currentIndex() == 1) {
            // By the menu or its key the list comes with the keyboard.
            Titbits::toggleInserterOther(this, true, true);
        }
        return true;
    });
    m_bindings.bind(MenuItem::stopSpeechMenu, [] {
        Titbits::oleStopSpeaking();
        return true;
    });
}

QAbstractScrollArea *versionsWin::readAloudArea() const
{
    if (PagePanel2->currentIndex() == 1)
        return TextArea1;
    return speechArea();
}

QTextEdit *versionsWin::speechArea() const
{
    if (PagePanel2->currentIndex() == 1)
        return nullptr;
    const int last[4] = {valueZero, valueOne, valueTwo, valueThree};
    const int panel = PagePanel1->currentIndex();
    return panel >= 0 && panel < 4 ? columnsOf(panel).value(last[panel]) : nullptr;
}

bool versionsWin::startSpeechMenu_Action()
{
    // Prepared again now: the menu may have been set up before the caret
    // moved, and a shortcut reaches here without it.
    QAbstractScrollArea *area = readAloudArea();
    const bool denied = PagePanel2->currentIndex() == 1 && !allowSpeech;
    if (!area || denied || Speaker::instance().isSpeaking())
        return true;
    // The selection, else the text from the caret on.
    const QString voice = speechVoice(area);
    if (voice.isEmpty() || readAloud(voice, prepareSpeech(speechText(area, -2), scriptFor(area)), this))
        return true;
    SpeechMenus::tellStartFailed(this);
    return false;
}

bool versionsWin::readAloud(const QString &voice, const QString &text, QWidget *window)
{
    // No tag is built: a whole result list runs to a megabyte, and the tag and
    // its splitting would copy it twice in the turn the user waits for.
    if (voice.isEmpty() || voice.contains(Speech::speechTagSeparator) || text.contains(Speech::speechTagSeparator))
        return true; // nothing to read is not a failure
    if (window)
        return SpeechMenus::startReading(voice, text, window);
    return Titbits::oleStartSpeaking({voice, text});
}

void versionsWin::Event_EnableMenuItems()
{
    MenuBar1 &bar = MenuBar1::current();
    // The item names the word list of the text chosen.
    QAction *inserter = bar.item(MenuItem::utilInserter);
    inserter->setText(returnInserterTxt(versionPop->currentIndex()));
    inserter->setEnabled(PagePanel2->currentIndex() == 1 && WindowRequests::available(WindowRequest::AncientInserter));
    QAction *start = bar.item(MenuItem::StartSpeechMenu);
    const bool speaking = Speaker::instance().isSpeaking();
    if (speaking)
        start->setEnabled(false);
    else if (PagePanel2->currentIndex() == 1 && !allowSpeech)
        start->setEnabled(false);
    else if (QAbstractScrollArea *area = readAloudArea())
        start->setEnabled(loadSpeechMenusVersion(area));
    bar.item(MenuItem::stopSpeechMenu)->setEnabled(speaking);
}

Speech::Script versionsWin::scriptFor(QAbstractScrollArea *area) const
{
    // On the Search page the text chosen there speaks, whichever area asks.
    return PagePanel2->currentIndex() == 1 ? VersionSpeech::scriptOfText(versionPop->currentIndex())
                                           : VersionSpeech::scriptOf(kindOf(area));
}

QString versionsWin::speechVoice(QAbstractScrollArea *area) const
{
    if (!area || TextAreas::document(area)->isEmpty())
        return QString();
    const Speech::Script script = scriptFor(area);
    const QString voice = Speech::chosenVoice(script);
    if (script == Speech::Script::None || voice.isEmpty() || !Speech::voiceMayRead(voice))
        return QString();
    return voice;
}

bool versionsWin::loadSpeechMenusVersion(QAbstractScrollArea *area) const
{
    // Whether there is something a voice reads, and no more: the menus are
    // prepared at every key, and a long result list takes a while to turn
    // into speech, which Start Reading does.
    return !Speaker::instance().isSpeaking() && !speechVoice(area).isEmpty();
}

void registerVersionsWindow()
{
    WindowRequests::serve<WindowRequest::Versions>([] { versionsWin::open(); });
}
