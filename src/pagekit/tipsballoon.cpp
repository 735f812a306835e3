#include "tipsballoon.h"

#include "controls/appearance.h"
#include "localization/language.h"
#include "pagekit/designcanvas.h"
#include "pagekit/designrows.h"
#include "pagekit/eventhook.h"
#include "typefaces/families.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTextEdit>

namespace {

constexpr int parkedTop = 6000;
const QColor outline(0xC6C6C6);
const QColor darkOutline(0xAAAAAA);

DesignCanvas *makeCanvas(QWidget *parent, const char *name)
{
    auto *canvas = new DesignCanvas(parent);
    canvas->setObjectName(QLatin1String(name));
    return canvas;
}

} // namespace

TipsBalloon::TipsBalloon(QWidget *host) : QWidget(host), m_host(host)
{
    TipsCanvasMain = makeCanvas(this, "TipsCanvasMain");
    TipsTextArea = new QTextEdit(TipsCanvasMain);
    TipsTextArea->setObjectName(QStringLiteral("TipsTextArea"));
    TipsTextArea->setFont(smallFont().font());
    setUpTextArea(TipsTextArea);
    // The text fills its own background in the body's colour (the body's
    // paint keeps the two equal): a see-through text area showed whatever the
    // window had drawn there before, other pages' controls among it.
    TipsTextArea->setFrameShape(QFrame::NoFrame);
    TipsTextArea->viewport()->setAutoFillBackground(true);
    TipsCanvasLeft = makeCanvas(this, "TipsCanvasLeft");
    TipsCanvasBottom = makeCanvas(this, "TipsCanvasBottom");
    TipsCanvasTop = makeCanvas(this, "TipsCanvasTop");
    for (DesignCanvas *pointer : {TipsCanvasLeft, TipsCanvasBottom, TipsCanvasTop})
        pointer->hide();
    TipsCanvasLeft->resize(20, 43);
    TipsCanvasBottom->resize(43, 20);
    TipsCanvasTop->resize(43, 20);

    connect(TipsCanvasMain, &DesignCanvas::Paint, this, &TipsBalloon::TipsCanvasMain_Paint);
    connect(TipsCanvasLeft, &DesignCanvas::Paint, this, &TipsBalloon::TipsCanvasLeft_Paint);
    connect(TipsCanvasBottom, &DesignCanvas::Paint, this, &TipsBalloon::TipsCanvasBottom_Paint);
    connect(TipsCanvasTop, &DesignCanvas::Paint, this, &TipsBalloon::TipsCanvasTop_Paint);
    // A new text or selection takes the font of the language then in use; a
    // language switched while the balloon shows applies from the next text on.
    connect(TipsTextArea, &QTextEdit::textChanged, this, &TipsBalloon::TipsTextArea_TextChange);
    connect(TipsTextArea, &QTextEdit::selectionChanged, this, &TipsBalloon::TipsTextArea_TextChange);
    EventHook::on(TipsTextArea->viewport(), QEvent::MouseButtonPress, [this](QEvent *event) {
        const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
        return TipsTextArea_MouseDown(at.x(), at.y());
    });
}

void TipsBalloon::tipsCanvas_Open(const QRect &design)
{
    m_rect = design;
    m_atWidth = m_host->width();
    hide();
    m_rect.moveTop(parkedTop);
    // Whatever places the balloon on a resize of its host, it keeps its own
    // place after it, and its parts on itself.
    EventHook::on(m_host, QEvent::Resize, [this](QEvent *) {
        QMetaObject::invokeMethod(this, &TipsBalloon::placeTips, Qt::QueuedConnection);
        return false;
    });
    if (Titbits::banglaInUse())
        setTipsFont();
    placeTips();
}

bool TipsBalloon::tipsShown() const
{
    return isVisible();
}

void TipsBalloon::hideTips()
{
    hide();
    m_rect.moveTop(parkedTop);
    placeTips();
}

void TipsBalloon::showTips(const QString &text, const QRect &button, BalloonPlacement::Side side, int fixedHeight,
                           int shift)
{
    using namespace BalloonPlacement;
    TipsCanvasLeft->setVisible(side == Side::Beside);
    TipsCanvasTop->setVisible(side == Side::Below);
    TipsTextArea->setPlainText(text);
    const int textHeight = Titbits::ReturnHeight(text, m_fontName, m_fontSize, TipsTextArea->width());
    Placement placed;
    if (side == Side::Beside) {
        const int height = fixedHeight > 0 ? fixedHeight : TipsCanvasTop->height() + 6 + textHeight + 3;
        placed = beside(button, width(), height, TipsCanvasLeft->size(), 6, m_host->height());
        m_rightAnchor = false;
    } else {
        const int height = textHeight + (this->height() - TipsTextArea->height());
        placed = below(button, m_host->width(), QSize(width(), height), TipsCanvasTop->size(), 5, shift);
        m_rightAnchor = true;
    }
    m_rect = placed.container;
    m_atWidth = m_host->width();
    m_pointer = placed.pointer - placed.container.topLeft();
    show();
    raise();
    placeTips();
}

// The parts keep their places relative to the balloon, the body and the text
// stretching with it, as the balloon's design has them.
void TipsBalloon::placeTips()
{
    QRect rect = m_rect;
    if (m_rightAnchor)
        rect.translate(m_host->width() - m_atWidth, 0);
    setGeometry(rect);
    const int w = rect.width(), h = rect.height();
    TipsCanvasMain->setGeometry(25, 24, w - 27, h - 40);
    TipsTextArea->setGeometry(4, 5, w - 27 - 8, h - 40 - 8);
    TipsCanvasBottom->setGeometry(w - 49, h - 20, 43, 20);
    TipsCanvasLeft->setGeometry(6, TipsCanvasLeft->isVisible() ? m_pointer.y() : 91, 20, 43);
    TipsCanvasTop->setGeometry(TipsCanvasTop->isVisible() ? m_pointer.x() : 181, 5, 43, 20);
    TipsCanvasMain->lower();
}

void TipsBalloon::setTipsFont()
{
    if (m_settingFont)
        return;
    m_settingFont = true;
    QFont font = QGuiApplication::font();
    if (Titbits::banglaInUse()) {
        m_fontName = Titbits::banglaFamily();
        m_fontSize = 16;
        font.setFamily(m_fontName);
        font.setPointSize(16);
    } else {
        // The small system size, as the text's height is measured.
        m_fontName = QStringLiteral("SmallSystem");
        m_fontSize = 0;
        font.setPointSize(11);
    }
    TipsTextArea->setFont(font);
    TipsTextArea->document()->setDefaultFont(font);
    m_settingFont = false;
}

void TipsBalloon::TipsTextArea_TextChange()
{
    setTipsFont();
}

// The click goes on to the text all the same.
bool TipsBalloon::TipsTextArea_MouseDown(int, int)
{
    hideTips();
    return false;
}

void TipsBalloon::TipsCanvasMain_Paint(QPainter &g)
{
    const QRect shape(0, 0, TipsCanvasMain->width() - 1, TipsCanvasMain->height() - 1);
    const QColor fill = palette().color(QPalette::Window);
    g.setPen(fill);
    g.setBrush(fill);
    g.drawRoundedRect(shape, 6, 6);
    // The text sits on the body; its background follows the appearance, set
    // only when it changed so that a paint does not repaint the text again.
    QPalette textPalette = TipsTextArea->palette();
    if (textPalette.color(QPalette::Base) != fill) {
        textPalette.setColor(QPalette::Base, fill);
        TipsTextArea->setPalette(textPalette);
    }
    g.setBrush(Qt::NoBrush);
    g.setPen(outline);
    g.drawRoundedRect(shape, 6, 6);
    if (Appearance::isDark(this)) {
        g.setPen(darkOutline);
        g.drawRoundedRect(shape, 6, 6);
    }
}

// A pointer: its outline, the edge where it meets the body drawn in the fill
// colour so that the two join, and the triangle filled.
void TipsBalloon::paintPointer(QPainter &g, const QPolygon &triangle, const QLineF (&lines)[2], const QLineF &edge,
                               bool lightOutline) const
{
    const QColor fill = palette().color(QPalette::Window);
    if (lightOutline) {
        g.setPen(outline);
        g.drawLines(lines, 2);
        g.setPen(fill);
        g.drawLine(edge);
    }
    g.setPen(fill);
    g.setBrush(fill);
    g.drawPolygon(triangle);
    if (Appearance::isDark(this)) {
        g.setPen(darkOutline);
        g.drawLines(lines, 2);
        g.setPen(fill);
        g.drawLine(edge);
    }
}

void TipsBalloon::TipsCanvasLeft_Paint(QPainter &g)
{
    const int w = TipsCanvasLeft->width() - 1, h = TipsCanvasLeft->height() - 1;
    const QLineF lines[2] = {QLineF(0, h / 2.0, w, 0), QLineF(0, h / 2.0, w, h)};
    paintPointer(g, QPolygon({QPoint(1, h / 2), QPoint(w, 1), QPoint(w, h)}), lines, QLineF(w, 0, w, h), true);
}

void TipsBalloon::TipsCanvasTop_Paint(QPainter &g)
{
    const int w = TipsCanvasTop->width() - 1, h = TipsCanvasTop->height() - 1;
    const QLineF lines[2] = {QLineF(0, h, w / 2.0, 0), QLineF(w / 2.0, 0, w, h)};
    paintPointer(g, QPolygon({QPoint(w / 2, 1), QPoint(1, h), QPoint(w, h)}), lines, QLineF(0, h, w, h), true);
}

// The bottom pointer has an outline only in the dark appearance.
void TipsBalloon::TipsCanvasBottom_Paint(QPainter &g)
{
    const int w = TipsCanvasBottom->width() - 1, h = TipsCanvasBottom->height() - 1;
    const QLineF lines[2] = {QLineF(0, 0, w / 2.0, h - 1), QLineF(w / 2.0, h - 1, w, 0)};
    paintPointer(g, QPolygon({QPoint(0, 1), QPoint(w, 1), QPoint(w / 2, h)}), lines, QLineF(0, 0, w, 0), false);
}
