#include "boxlists.h"

#include "localization/language.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QWindow>

#include <cmath>

namespace BoxLists {

namespace {

const QString ellipsis = QStringLiteral("…");

// The lines of a box's text as its label breaks them: at a line feed, a
// carriage return with or without one, and the line and paragraph
// separators. A list whose names end in carriage returns is as many lines
// on the screen as one whose names end in line feeds. Split unit by unit,
// not by a regular expression, which matches nothing at all in a text that
// is not valid UTF-16 (a lone surrogate half in a name from a damaged file).
QStringList linesOf(const QString &text)
{
    QStringList lines;
    qsizetype from = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t unit = text.at(at).unicode();
        if (unit != u'\n' && unit != u'\r' && unit != u'\x2028' && unit != u'\x2029')
            continue;
        lines << text.sliced(from, at - from);
        if (unit == u'\r' && at + 1 < text.size() && text.at(at + 1) == u'\n')
            ++at;
        from = at + 1;
    }
    lines << text.sliced(from);
    return lines;
}

} // namespace

void setExplanation(QMessageBox &box, const QString &explanation)
{
    const QStringList lines = linesOf(explanation);
    if (lines.size() <= shownLines) {
        box.setInformativeText(explanation);
        return;
    }
    box.setInformativeText((lines.first(shownLines) << ellipsis).join(QLatin1Char('\n')));
    box.setDetailedText(explanation);
}

namespace {

// Of the screen's height, what the box's frame, margins, buttons and opened
// details take beside its own text.
constexpr int besideTheText = 240;
// A line longer than this is never measured whole: whatever it is, it is
// shortened to far less, and only its two ends, each at most half as long,
// are measured.
constexpr qsizetype measuredWhole = 1000;

// Where a line may be cut near its ends: between its graphemes, so that no
// cut falls inside a character as the user sees it (a surrogate pair, a
// letter with its marks, pointed Hebrew, an emoji's ZWJ sequence). The
// stops from its beginning, as far as the units given, and from its end.
struct Stops
{
    QList<qsizetype> fromStart;
    QList<qsizetype> fromEnd;
};

Stops graphemeStops(const QString &line, qsizetype units)
{
    // Qt's finder also stops between the halves of a surrogate pair that
    // follows a Bangla or Devanagari letter (an emoji after "কথা"): such a
    // stop is passed by.
    const auto insidePair = [&line](qsizetype at) {
        return at > 0 && at < line.size() && line.at(at - 1).isHighSurrogate() && line.at(at).isLowSurrogate();
    };
    Stops stops;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, line);
    for (qsizetype at = 0; at != -1 && at <= units; at = finder.toNextBoundary()) {
        if (!insidePair(at))
            stops.fromStart << at;
    }
    finder.toEnd();
    for (qsizetype at = line.size(); at != -1 && line.size() - at <= units; at = finder.toPreviousBoundary()) {
        if (!insidePair(at))
            stops.fromEnd << at;
    }
    return stops;
}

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
        Wrapped wrapped;
        qreal height = 0;
        // An empty line is a row of space between paragraphs.
        eachRow(line.isEmpty() ? QStringLiteral(" ") : line, [&](const QTextLine &row) {
            height += row.height();
            ++wrapped.rows;
            wrapped.overflows = wrapped.overflows || row.naturalTextWidth() > m_width;
            return true;
        });
        wrapped.height = int(std::ceil(height));
        return wrapped;
    }

    // How much of the text, in UTF-16 units, its first rows hold.
    qsizetype heldIn(const QString &text, int rows) const
    {
        qsizetype held = 0;
        eachRow(text, [&](const QTextLine &row) {
            held = row.textStart() + row.textLength();
            return --rows > 0;
        });
        return held;
    }

    bool fits(const QString &line, int rows) const
    {
        const Wrapped wrapped = wrap(line);
        return !wrapped.overflows && wrapped.rows <= rows;
    }

    // The line as it is when it fits in that many rows, else as many of its
    // first and last graphemes as fit around an ellipsis, which stands for
    // at least one left out. Measured, not reckoned by width: marks and
    // zero-width characters take no room, and word wrapping leaves the ends
    // of rows empty.
    QString shortened(const QString &line, int rows) const
    {
        if (line.size() <= measuredWhole && fits(line, rows))
            return line;
        // Each end alone has to fit: no more of the beginning is tried than
        // the rows hold of it.
        const Stops stops = graphemeStops(line, heldIn(line.first(std::min(line.size(), measuredWhole / 2)), rows));
        const auto around = [&](qsizetype kept) {
            return line.first(stops.fromStart[kept]) + ellipsis + line.sliced(stops.fromEnd[kept]);
        };
        // At least one grapheme is left out for the ellipsis to stand for.
        qsizetype most = 0;
        while (most + 1 < std::min(stops.fromStart.size(), stops.fromEnd.size())
               && stops.fromStart[most + 1] < stops.fromEnd[most + 1])
            ++most;
        qsizetype least = 0;
        while (least < most) {
            const qsizetype kept = (least + most + 1) / 2;
            if (fits(around(kept), rows))
                least = kept;
            else
                most = kept - 1;
        }
        return around(least);
    }

private:
    // Lays the text out in rows of the label's width while the row told of
    // asks for the next.
    template<typename Told>
    void eachRow(const QString &text, Told told) const
    {
        QTextLayout layout(text, m_font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
            row.setLineWidth(m_width);
            if (!told(row))
                break;
        }
        layout.endLayout();
    }

    QFont m_font;
    int m_width;
};

// The box's own text, the main text or the informative one, line by line.
struct Part
{
    QString whole;
    // As they were given, and as they are to show.
    QStringList given;
    QStringList lines;
    // Rich text is left as it is: cutting it could cut a tag in two.
    bool plain = true;

    bool changed() const { return lines != given; }
};

Part partOf(const QString &text, Qt::TextFormat format)
{
    Part part;
    part.whole = text;
    part.plain = format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text));
    if (!text.isEmpty())
        part.given = linesOf(text);
    part.lines = part.given;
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
        for (const QString &line : part->given) {
            if (!part->lines.contains(line))
                shortenedFrom << line;
        }
    }
    // Looked up among the details' lines, each hashed once: a search of the
    // whole details for each line, a name of thousands of letters in a list
    // of many, takes seconds.
    const QString details = box.detailedText();
    const QStringList detailLines = linesOf(details);
    const QSet<QString> held(detailLines.cbegin(), detailLines.cend());
    const bool kept = std::all_of(shortenedFrom.cbegin(), shortenedFrom.cend(),
                                  [&held](const QString &line) { return held.contains(line); });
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

// The screen a box is to show on. It is fitted before Qt places it, and Qt
// places it as QDialog does: over its window, wherever that window is, else
// over the window it is transient for, else on the screen under the pointer;
// a box placed by its maker stays where it was put.
QScreen *screenShownOn(const QMessageBox &box)
{
    if (box.testAttribute(Qt::WA_Moved)) {
        if (QScreen *placed = QGuiApplication::screenAt(box.geometry().center()))
            return placed;
    } else if (const QWidget *parent = box.parentWidget()) {
        return parent->window()->screen();
    } else if (const QWindow *window = box.windowHandle(); window && window->transientParent()) {
        return window->transientParent()->screen();
    } else if (QGuiApplication::primaryScreen()->virtualSiblings().size() > 1) {
        if (QScreen *pointed = QGuiApplication::screenAt(QCursor::pos()))
            return pointed;
    }
    return box.screen();
}

// A box shows its texts as plain text unless it was made to show rich
// text: left to Qt's guess, a user's term name with "<b>" or "&lt;" in it
// is taken for markup, shown as such, and could not be shortened without
// cutting a tag in two. Its informative text's label, which Qt makes
// apart, as well.
void showAsPlainText(QMessageBox &box)
{
    box.setTextFormat(Qt::PlainText);
    const QList<QLabel *> labels = box.findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    for (QLabel *label : labels)
        label->setTextFormat(Qt::PlainText);
}

// What a box was last fitted to: shown again with the same texts, it is as
// it was made then.
const char *const fittedTexts = "versiloFittedTexts";

QStringList textsOf(const QMessageBox &box)
{
    return {box.text(), box.informativeText()};
}

class BoxFitter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Polish && type != QEvent::Show && type != QEvent::Resize)
            return false;
        auto *box = qobject_cast<QMessageBox *>(watched);
        if (!box || !box->isWindow())
            return false;
        if (type == QEvent::Resize) {
            // Once placed; before that Qt places it itself, centred on its window.
            if (box->isVisible() && box->windowHandle() && box->windowHandle()->isExposed())
                keepOnScreen(*box);
            return false;
        }
        // Polished as it is first shown, before Qt sizes it on its whole
        // text, which for a line of thousands of letters takes seconds; at
        // its Show it may be shown again, with other texts.
        // Whichever window a box speaks for, and Qt's own boxes too, it is
        // titled by the program's name in the interface's language.
        box->setWindowTitle(Titbits::returnWinSheetTitle());
        if (box->property(fittedTexts).toStringList() != textsOf(*box)) {
            fitToScreen(*box);
            box->setProperty(fittedTexts, textsOf(*box));
        }
        return false;
    }
};

} // namespace

void fitToScreen(QMessageBox &box)
{
    const QRect room = screenShownOn(box)->availableGeometry();
    const Rows rows(box.font(), rowWidth(room));
    const bool rich = box.textFormat() == Qt::RichText;
    if (!rich)
        showAsPlainText(box);
    Part text = partOf(box.text(), rich ? Qt::RichText : Qt::PlainText);
    // Qt gives the informative text's label no format of the box's: it
    // guesses.
    Part informative = partOf(box.informativeText(), rich ? Qt::AutoText : Qt::PlainText);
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

    if (!text.changed() && !informative.changed())
        return;
    keepWholeInDetails(box, parts);
    if (text.changed())
        box.setText(text.lines.join(QLatin1Char('\n')));
    if (informative.changed())
        box.setInformativeText(informative.lines.join(QLatin1Char('\n')));
}

void fitEveryBox()
{
    static QPointer<BoxFitter> fitter;
    QCoreApplication *application = QCoreApplication::instance();
    if (fitter || !application)
        return;
    fitter = new BoxFitter(application);
    application->installEventFilter(fitter);
}

QMessageBox::StandardButton inform(QWidget *parent, const QString &text)
{
    return QMessageBox::information(parent, QString(), text);
}

QMessageBox::StandardButton warn(QWidget *parent, const QString &text)
{
    return QMessageBox::warning(parent, QString(), text);
}

} // namespace BoxLists
