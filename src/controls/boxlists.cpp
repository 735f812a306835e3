#include "boxlists.h"

#include "localization/language.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QScreen>
#include <QStringList>
#include <QTextLayout>
#include <QWindow>

#include <cmath>

namespace BoxLists {

void setExplanation(QMessageBox &box, const QString &explanation)
{
    const QStringList lines = explanation.split(QLatin1Char('\n'));
    if (lines.size() <= shownLines) {
        box.setInformativeText(explanation);
        return;
    }
    box.setInformativeText((lines.first(shownLines) << QStringLiteral("…")).join(QLatin1Char('\n')));
    box.setDetailedText(explanation);
}

namespace {

// Of the screen's height, what the box's frame, margins, buttons and opened
// details take beside its own text.
constexpr int besideTheText = 240;
// A line longer than this is measured by its two ends only: whatever it is,
// it is shortened to far less.
constexpr qsizetype measuredEnds = 1000;

// How a line of the box's text wraps in a row of the label's width.
struct Wrapped
{
    int rows = 0;
    int height = 0;
    // A word wider than the row, which Qt would let widen the box to its screen.
    bool overflows = false;
};

class Rows
{
public:
    Rows(const QFont &font, int width) : m_font(font), m_width(width) {}

    int width() const { return m_width; }

    Wrapped wrap(const QString &line) const
    {
        // An empty line is a row of space between paragraphs.
        QTextLayout layout(line.isEmpty() ? QStringLiteral(" ") : line, m_font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        Wrapped wrapped;
        qreal height = 0;
        layout.beginLayout();
        for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
            row.setLineWidth(m_width);
            height += row.height();
            ++wrapped.rows;
            wrapped.overflows = wrapped.overflows || row.naturalTextWidth() > m_width;
        }
        layout.endLayout();
        wrapped.height = int(std::ceil(height));
        return wrapped;
    }

    bool fits(const QString &line, int rows) const
    {
        const Wrapped wrapped = wrap(line);
        return !wrapped.overflows && wrapped.rows <= rows;
    }

    // The line as it is when it fits in that many rows, else its beginning
    // and its end around an ellipsis.
    QString shortened(const QString &line, int rows) const
    {
        if (line.size() <= measuredEnds && fits(line, rows))
            return line;
        const QString ends = line.size() <= measuredEnds
                                 ? line
                                 : line.left(measuredEnds / 2) + line.right(measuredEnds / 2);
        const QFontMetrics metrics(m_font);
        // Word wrapping leaves the ends of rows empty: the text is made
        // narrower until it wraps into its rows.
        for (int room = rows * m_width;; room = room * 9 / 10) {
            const QString candidate = metrics.elidedText(ends, Qt::ElideMiddle, room);
            if (fits(candidate, rows) || room < m_width / 4)
                return candidate;
        }
    }

private:
    QFont m_font;
    int m_width;
};

// The box's own text, the main text or the informative one, line by line.
struct Part
{
    QString whole;
    QStringList lines;
    // Rich text is left as it is: cutting it could cut a tag in two.
    bool plain = true;
};

Part partOf(const QString &text, Qt::TextFormat format)
{
    Part part;
    part.whole = text;
    part.plain = format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text));
    if (!text.isEmpty())
        part.lines = text.split(QLatin1Char('\n'));
    return part;
}

int heightOf(const QList<Part *> &parts, const Rows &rows)
{
    int height = 0;
    for (const Part *part : parts) {
        for (const QString &line : part->lines)
            height += rows.wrap(line).height;
    }
    return height;
}

void shortenLines(const QList<Part *> &parts, const Rows &rows, int rowsOfEach)
{
    for (Part *part : parts) {
        if (!part->plain)
            continue;
        for (QString &line : part->lines)
            line = rows.shortened(line, rowsOfEach);
    }
}

// Lines from the end of the parts named give way to an ellipsis until all
// the parts fit the height.
void dropLines(const QList<Part *> &parts, const QList<Part *> &from, const Rows &rows, int room)
{
    const QString ellipsis = QStringLiteral("…");
    const int ellipsisHeight = rows.wrap(ellipsis).height;
    int height = heightOf(parts, rows);
    for (auto part = from.crbegin(); part != from.crend() && height > room; ++part) {
        QStringList &lines = (*part)->lines;
        if (!(*part)->plain || lines.isEmpty())
            continue;
        if (lines.last() != ellipsis) {
            lines << ellipsis;
            height += ellipsisHeight;
        }
        while (height > room && lines.size() > 1) {
            height -= rows.wrap(lines.at(lines.size() - 2)).height;
            lines.remove(lines.size() - 2);
        }
    }
}

// The width a label wraps its text in: Qt makes a box half as wide as its
// screen, at most 500 px, before it lets a long word widen it; the icon and
// the margins take their share of that.
int rowWidth(const QRect &room)
{
    return std::max(std::min(room.width() / 2, 500) - 100, 120);
}

// The details keep whatever the box's own text no longer shows whole.
void keepWholeInDetails(QMessageBox &box, const QList<Part *> &parts)
{
    QStringList shortenedFrom;
    QStringList whole;
    for (const Part *part : parts) {
        if (part->whole.isEmpty())
            continue;
        whole << part->whole;
        const QStringList before = part->whole.split(QLatin1Char('\n'));
        for (const QString &line : before) {
            if (!part->lines.contains(line))
                shortenedFrom << line;
        }
    }
    const QString details = box.detailedText();
    const bool kept = std::all_of(shortenedFrom.cbegin(), shortenedFrom.cend(),
                                  [&details](const QString &line) { return details.contains(line); });
    if (kept)
        return;
    whole << details;
    whole.removeAll(QString());
    box.setDetailedText(whole.join(QStringLiteral("\n\n")));
}

// A box that grew, its details opened, or that Qt put where part of it does
// not show, is moved until all of it shows.
void keepOnScreen(QMessageBox &box)
{
    const QRect room = box.screen()->availableGeometry();
    const QRect frame = box.frameGeometry();
    QPoint to = frame.topLeft();
    if (frame.right() > room.right())
        to.rx() -= frame.right() - room.right();
    if (frame.bottom() > room.bottom())
        to.ry() -= frame.bottom() - room.bottom();
    to.rx() = std::max(to.x(), room.left());
    to.ry() = std::max(to.y(), room.top());
    if (to != frame.topLeft())
        box.move(to);
}

class BoxFitter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::Resize)
            return false;
        auto *box = qobject_cast<QMessageBox *>(watched);
        if (!box || !box->isWindow())
            return false;
        if (type == QEvent::Show) {
            // Whichever window a box speaks for, and Qt's own boxes too, it is
            // titled by the program's name in the interface's language.
            box->setWindowTitle(Titbits::returnWinSheetTitle());
            // Before the box's own handling of the event, which sizes it to its text.
            fitToScreen(*box);
        } else if (box->isVisible() && box->windowHandle() && box->windowHandle()->isExposed()) {
            // Once placed; before that Qt places it itself, centred on its window.
            keepOnScreen(*box);
        }
        return false;
    }
};

// Every box passes here as the application starts, those of Qt's static
// functions too.
void fitEveryBox()
{
    qApp->installEventFilter(new BoxFitter(qApp));
}
Q_COREAPP_STARTUP_FUNCTION(fitEveryBox)

} // namespace

void fitToScreen(QMessageBox &box)
{
    const QRect room = box.screen()->availableGeometry();
    const Rows rows(box.font(), rowWidth(room));
    Part text = partOf(box.text(), box.textFormat());
    Part informative = partOf(box.informativeText(), box.textFormat());
    const QList<Part *> parts{&text, &informative};
    const int height = std::max(room.height() - besideTheText, 3 * rows.wrap(QString()).height);

    // The informative text, where the lists are, gives way first; the
    // headline, the program's own sentence, last.
    shortenLines(parts, rows, rowsOfALine);
    if (heightOf(parts, rows) > height)
        shortenLines({&informative}, rows, 1);
    dropLines(parts, {&informative}, rows, height);
    if (heightOf(parts, rows) > height)
        shortenLines({&text}, rows, 1);
    dropLines(parts, parts, rows, height);

    const QString shownText = text.lines.join(QLatin1Char('\n'));
    const QString shownInformative = informative.lines.join(QLatin1Char('\n'));
    if (shownText == text.whole && shownInformative == informative.whole)
        return;
    keepWholeInDetails(box, parts);
    if (shownText != text.whole)
        box.setText(shownText);
    if (shownInformative != informative.whole)
        box.setInformativeText(shownInformative);
}

} // namespace BoxLists
