// The tips balloon and the help buttons of the pages that open it. The
// balloon is a container in the window with a rounded body, a read-only text
// and a pointer at the button that opened it; hidden, it waits far below the
// window.

#include "mainwin.h"

#include "controls/appearance.h"
#include "controls/canvasbutton.h"
#include "localization/catalogue.h"
#include "localization/language.h"
#include "controls/iconbuttons.h"
#include "pagekit/balloonplacement.h"
#include "pagekit/anchorlayout.h"
#include "pagekit/designcanvas.h"
#include "pagekit/eventhook.h"
#include "mainwindow/pages/reading/readingpage.h"
#include "mainwindow/pages/wordsearch/wordpage.h"
#include "mainwindow/pages/compare/comparepage.h"
#include "mainwindow/pages/synopsis/synopsispage.h"
#include "mainwindow/pages/concordance/concordancepage.h"
#include "mainwindow/pages/introductions/intropage.h"
#include "typefaces/families.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTextEdit>

namespace {

constexpr int parkedTop = 6000;
const QColor outline(0xC6C6C6);
const QColor darkOutline(0xAAAAAA);

QColor fillColour(const QWidget *widget)
{
    return widget->palette().color(QPalette::Window);
}

// Message texts of the catalogue separate paragraphs with CR.
QString paragraphs(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

} // namespace

bool mainWin::tipsShown() const
{
    return tipsCanvas->isVisible();
}

void mainWin::hideTips()
{
    tipsCanvas->hide();
    m_tipsRect.moveTop(parkedTop);
    placeTips();
}

void mainWin::tipsCanvas_Open()
{
    const AnchorLayout::Entry *entry = windowAnchors->entry(tipsCanvas);
    m_tipsRect = entry ? entry->design : QRect(163, 512, 398, 210);
    m_tipsAtWidth = contentArea->width();
    tipsCanvas->hide();
    m_tipsRect.moveTop(parkedTop);
    // The window's anchors place the balloon's parts as if they were laid on
    // the window; the balloon keeps them on itself instead, after them.
    EventHook::on(contentArea, QEvent::Resize, [this](QEvent *) {
        QMetaObject::invokeMethod(this, &mainWin::placeTips, Qt::QueuedConnection);
        return false;
    });
    placeTips();
}

// The parts keep their places relative to the container, the body and the
// text stretching with it, as the balloon's design has them.
void mainWin::placeTips()
{
    QRect rect = m_tipsRect;
    if (m_tipsRightAnchor)
        rect.translate(contentArea->width() - m_tipsAtWidth, 0);
    tipsCanvas->setGeometry(rect);
    const int w = rect.width(), h = rect.height();
    TipsCanvasMain->setGeometry(25, 24, w - 27, h - 40);
    TipsTextArea->setGeometry(4, 5, w - 27 - 8, h - 40 - 8);
    TipsCanvasBottom->setGeometry(w - 49, h - 20, 43, 20);
    TipsCanvasLeft->setGeometry(6, TipsCanvasLeft->isVisible() ? m_tipsPointer.y() : 91, 20, 43);
    TipsCanvasTop->setGeometry(TipsCanvasTop->isVisible() ? m_tipsPointer.x() : 181, 5, 43, 20);
    TipsCanvasMain->lower();
}

void mainWin::setTipsFont()
{
    if (m_settingTipsFont)
        return;
    m_settingTipsFont = true;
    QFont font = QGuiApplication::font();
    if (Titbits::banglaInUse()) {
        m_tipsFontName = Titbits::banglaFamily();
        m_tipsFontSize = 16;
        font.setFamily(m_tipsFontName);
        font.setPointSize(16);
    } else {
        // The small system size, as the text's height is measured.
        m_tipsFontName = QStringLiteral("SmallSystem");
        m_tipsFontSize = 0;
        font.setPointSize(11);
    }
    TipsTextArea->setFont(font);
    TipsTextArea->document()->setDefaultFont(font);
    m_settingTipsFont = false;
}

void mainWin::TipsTextArea_Open()
{
    if (Titbits::banglaInUse())
        setTipsFont();
    TipsTextArea->setEnabled(true);
}

// A new text or selection takes the font of the language then in use; a
// language switched while the balloon shows applies from the next text on.
void mainWin::TipsTextArea_TextChange()
{
    setTipsFont();
}

void mainWin::TipsTextArea_SelChange()
{
    TipsTextArea_TextChange();
}

// The click goes on to the text all the same.
bool mainWin::TipsTextArea_MouseDown(int, int)
{
    hideTips();
    return false;
}

void mainWin::TipsCanvasMain_Paint(QPainter &g)
{
    const QRect shape(0, 0, TipsCanvasMain->width() - 1, TipsCanvasMain->height() - 1);
    const QColor fill = fillColour(this);
    g.setPen(fill);
    g.setBrush(fill);
    g.drawRoundedRect(shape, 6, 6);
    // The text sits on the body; its background follows the appearance, set
    // only when it changed so that a paint does not repaint the text again.
    QPalette palette = TipsTextArea->palette();
    if (palette.color(QPalette::Base) != fill) {
        palette.setColor(QPalette::Base, fill);
        TipsTextArea->setPalette(palette);
    }
    g.setBrush(Qt::NoBrush);
    g.setPen(outline);
    g.drawRoundedRect(shape, 6, 6);
    if (Appearance::isDark(this)) {
        g.setPen(darkOutline);
        g.drawRoundedRect(shape, 6, 6);
    }
}

namespace {

// A pointer: its outline, the edge where it meets the body drawn in the fill
// colour so that the two join, and the triangle filled.
void paintPointer(QPainter &g, const QWidget *window, const QPolygon &triangle, const QLineF (&lines)[2],
                  const QLineF &edge, bool lightOutline)
{
    const QColor fill = fillColour(window);
    const bool dark = Appearance::isDark(window);
    if (lightOutline) {
        g.setPen(outline);
        g.drawLines(lines, 2);
        g.setPen(fill);
        g.drawLine(edge);
    }
    g.setPen(fill);
    g.setBrush(fill);
    g.drawPolygon(triangle);
    if (dark) {
        g.setPen(darkOutline);
        g.drawLines(lines, 2);
        g.setPen(fill);
        g.drawLine(edge);
    }
}

} // namespace

void mainWin::TipsCanvasLeft_Paint(QPainter &g)
{
    const int w = TipsCanvasLeft->width() - 1, h = TipsCanvasLeft->height() - 1;
    const QLineF lines[2] = {QLineF(0, h / 2.0, w, 0), QLineF(0, h / 2.0, w, h)};
    paintPointer(g, this, QPolygon({QPoint(1, h / 2), QPoint(w, 1), QPoint(w, h)}), lines, QLineF(w, 0, w, h), true);
}

void mainWin::TipsCanvasTop_Paint(QPainter &g)
{
    const int w = TipsCanvasTop->width() - 1, h = TipsCanvasTop->height() - 1;
    const QLineF lines[2] = {QLineF(0, h, w / 2.0, 0), QLineF(w / 2.0, 0, w, h)};
    paintPointer(g, this, QPolygon({QPoint(w / 2, 1), QPoint(1, h), QPoint(w, h)}), lines, QLineF(0, h, w, h), true);
}

// The bottom pointer has an outline only in the dark appearance.
void mainWin::TipsCanvasBottom_Paint(QPainter &g)
{
    const int w = TipsCanvasBottom->width() - 1, h = TipsCanvasBottom->height() - 1;
    const QLineF lines[2] = {QLineF(0, 0, w / 2.0, h - 1), QLineF(w / 2.0, h - 1, w, 0)};
    paintPointer(g, this, QPolygon({QPoint(0, 1), QPoint(w, 1), QPoint(w / 2, h)}), lines, QLineF(0, 0, w, 0), false);
}

// --- The help buttons

void mainWin::connectHelpButtons()
{
    const std::pair<CanvasButton *, Help> buttons[] = {
        {synopsis().helpBibleBtn11, Help::Synopsis}, {concordance().helpBtnWin, Help::Concordance},
        {compare().helpBibleBtn111, Help::Compare}, {reading().helpTika, Help::Reading},
        {word().helpTikaWord, Help::Word}, {intro().helpTikaIntro, Help::Intro},
    };
    for (const auto &[button, kind] : buttons) {
        connect(button, &CanvasButton::mouseUp, this,
                [this, button, kind](int x, int y) { showHelp(button, x, y, kind); });
    }
}

// Looked up in the system's language, or in Bangla for the Bangla interface
// chosen; a Bangla system has its Bangla texts already.
QString mainWin::helpText(Help kind) const
{
    const QString lang = Titbits::banglaInterface ? QStringLiteral("bn") : QString();
    switch (kind) {
    case Help::Synopsis: return paragraphs(txt::mainWin::kSynMsg(lang));
    case Help::Concordance: return paragraphs(txt::mainWin::kConcLongHelp(lang));
    case Help::Compare: return paragraphs(txt::mainWin::kParalMsg(lang));
    case Help::Reading:
    case Help::Word: return txt::Titbits::kFirstRef(lang) + QLatin1Char('\n') + txt::Titbits::kFirstRefSecond(lang);
    case Help::Intro: break;
    }
    return txt::Titbits::kFirstRef(lang);
}

void mainWin::showHelp(QWidget *button, int x, int y, Help kind)
{
    using namespace BalloonPlacement;
    button->update();
    const Side side = kind == Help::Synopsis || kind == Help::Concordance ? Side::Beside : Side::Below;
    const bool inside = x > 0 && x < button->width() && y > 0 && y < button->height();
    switch (onRelease(side, tipsShown(), inside)) {
    case Action::Nothing: return;
    case Action::Hide: hideTips(); return;
    case Action::Show: break;
    }
    const QString text = helpText(kind);
    TipsCanvasLeft->setVisible(side == Side::Beside);
    TipsCanvasTop->setVisible(side == Side::Below);
    TipsTextArea->setPlainText(text);
    const int textHeight = Titbits::ReturnHeight(text, m_tipsFontName, m_tipsFontSize, TipsTextArea->width());
    const QRect buttonRect(button->mapTo(contentArea, QPoint(0, 0)), button->size());
    const int width = tipsCanvas->width();
    Placement placed;
    if (side == Side::Beside) {
        // The synopsis text is long: it scrolls in a balloon of fixed height.
        const int height = kind == Help::Synopsis ? 210 : TipsCanvasTop->height() + 6 + textHeight + 3;
        placed = beside(buttonRect, width, height, TipsCanvasLeft->size(), 6, contentArea->height());
        m_tipsRightAnchor = false;
    } else {
        const int height = textHeight + (tipsCanvas->height() - TipsTextArea->height());
        placed = below(buttonRect, contentArea->width(), QSize(width, height), TipsCanvasTop->size(), 5,
                       kind == Help::Compare ? -3 : 0);
        m_tipsRightAnchor = true;
    }
    m_tipsRect = placed.container;
    m_tipsAtWidth = contentArea->width();
    m_tipsPointer = placed.pointer - placed.container.topLeft();
    tipsCanvas->show();
    tipsCanvas->raise();
    placeTips();
}
