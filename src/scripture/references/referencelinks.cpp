/*
 * Turns the references in a text area into coloured links and shows what they lead to. Marking
 * stores the found lists as properties of the area; a left click on link-coloured text selects the
 * reference around the caret and resolves it, while a context menu item resolves a whole group.
 * Both ways end in one function that opens the shared popup or explains the failure in a message.
 * After a failure the area is marked again. Whether text is a link is read from its colour alone.
 */
#include "referencelinks.h"

#include "references.h"
#include "refswindows.h"

#include "localization/catalogue.h"
#include "localization/language.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

#include <utility>

namespace {

// Each area carries its own lists under these names, because the shared lists are overwritten
// whenever another area is marked.
const char groupsProperty[] = "versiloReferenceGroups";
const char refsProperty[] = "versiloReferences";
const char completedProperty[] = "versiloCompletedReferences";

void message(QWidget *window, const QString &text, const QString &explanation)
{
    QMessageBox box(QMessageBox::Warning, window ? window->windowTitle() : QString(), text, QMessageBox::Ok, window);
    box.setWindowModality(Qt::WindowModal);
    if (!explanation.isEmpty())
        box.setInformativeText(explanation);
    // Blocks until the box is closed, so callers mark the area again only after that.
    box.exec();
}

// The clicked text goes back to the plain colour before the area is marked again.
void resetSelection(QTextEdit *area)
{
    QTextCursor cursor = area->textCursor();
    if (cursor.hasSelection()) {
        QTextCharFormat plain;
        plain.setForeground(QApplication::palette().color(QPalette::Text));
        cursor.mergeCharFormat(plain);
    }
    cursor.clearSelection();
    // textCursor() returns a copy, so the cleared selection takes effect only once it is set back.
    area->setTextCursor(cursor);
}

void notFound(const QString &title, QWidget *window, QTextEdit *area)
{
    resetSelection(area);
    const bool bangla = Titbits::banglaInUse();
    const QString lang = Titbits::interfaceLanguage();
    message(window, title + txt::Titbits::kRefNotExist(lang), bangla ? QString() : txt::Titbits::kRefNotExistExpl(lang));
    Titbits::createRefs(area);
}

void wrongReference(QWidget *window, QTextEdit *area)
{
    resetSelection(area);
    const QString lang = Titbits::interfaceLanguage();
    message(window, txt::Titbits::kWrongRef(lang), txt::Titbits::kWrongRefExpl(lang));
    Titbits::createRefs(area);
}

void show(const References::Shown &shown, QWidget *window, QTextEdit *area)
{
    const QString lang = Titbits::interfaceLanguage();
    switch (shown.outcome) {
    case References::Shown::Verses: {
        refsWin &popup = refsWin::instance();
        popup.setWindowTitle(shown.title);
        popup.SetTxt(shown.text, window, area);
        return;
    }
    case References::Shown::NotFound:
        notFound(shown.title, window, area);
        return;
    case References::Shown::Refused:
        if (shown.refusal == Titbits::RefRefusal::TooManyWords)
            message(window, txt::Titbits::kWrongRefTwo(lang), txt::Titbits::kWrongRefTwoExpl(lang));
        else
            message(window, txt::Titbits::kWrongBook(lang), txt::Titbits::kWrongRefExpl(lang));
        Titbits::createRefs(area);
        return;
    case References::Shown::WrongReference:
        wrongReference(window, area);
        return;
    }
}

// Watches the viewport, which receives the mouse events of a text area. The area is its parent and
// deletes it.
class LinkFilter : public QObject
{
public:
    explicit LinkFilter(QTextEdit *area) : QObject(area), m_area(area) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick)
            m_doubleClick = true;
        if (event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            // Looked at once the area has handled the release: a press inside a
            // selection only moves the caret then. A click, or a double click
            // (which selects a word); not a drag.
            const bool doubleClick = std::exchange(m_doubleClick, false);
            // The area is also the timer's context, so the call is dropped if the area is
            // destroyed first.
            QTimer::singleShot(0, m_area, [area = m_area, doubleClick] {
                const QTextCursor cursor = area->textCursor();
                if ((!cursor.hasSelection() || doubleClick) && ReferenceLinks::isLinkAt(area, cursor.position()))
                    Titbits::prepareRef(area, area->window());
            });
        }
        // The event is passed on, so the area still places its caret and selects as usual.
        return false;
    }

private:
    QTextEdit *m_area;
    bool m_doubleClick = false;
};

} // namespace

namespace Titbits {

// Empty for an area that was never marked.
QStringList groupsOf(const QTextEdit *area)
{
    return area->property(groupsProperty).toStringList();
}

void createRefs(QTextEdit *area)
{
    const QString text = area->toPlainText();
    const References::Marking marking = References::markText(text);
    refArray = marking.refArray;
    SubRefArray = marking.subRefArray;
    groupRefs = marking.groups;
    area->setProperty(groupsProperty, groupRefs);
    area->setProperty(refsProperty, refArray);
    area->setProperty(completedProperty, SubRefArray);
    // For these two areas the groups are added to what the lists already hold, not put in their
    // place.
    if (area->objectName() == QLatin1String("NotesFld"))
        refRef.append(groupRefs);
    else if (area->objectName() == QLatin1String("notesOtherFld"))
        refWords.append(groupRefs);
    // A text without references keeps its caret and scroll position; one with references goes back
    // to the top below.
    if (marking.refArray.isEmpty())
        return;
    QTextCharFormat link;
    link.setForeground(QColor(darkAppearance() ? referenceLinkColorDark : referenceLinkColor));
    // A separate cursor does the colouring, so the area's own selection is not moved. A link
    // starting at 5 with length 3 covers positions 5 to 8.
    for (const auto &[start, length] : marking.links) {
        QTextCursor cursor(area->document());
        cursor.setPosition(int(start));
        cursor.setPosition(int(start + length), QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(link);
    }
    QTextCursor caret(area->document());
    caret.setPosition(0);
    area->setTextCursor(caret);
    area->verticalScrollBar()->setValue(0);
}

// In "(Gn 1:3; 2:4)" a caret at position 10 widens to the separators on both sides and loses the
// blank, which selects "2:4". The selection also matters on failure: it is the stretch that
// resetSelection returns to the plain colour.
void prepareRef(QTextEdit *area, QWidget *window)
{
    const QString text = area->toPlainText();
    const auto [start, length] = References::referenceAround(text, area->textCursor().position());
    QTextCursor cursor(area->document());
    cursor.setPosition(int(start));
    cursor.setPosition(int(start + length), QTextCursor::KeepAnchor);
    area->setTextCursor(cursor);
    bringUpRef(text.mid(start, length), window, area);
}

void bringUpRef(const QString &reference, QWidget *window, QTextEdit *area)
{
    // A reference without a book borrows it from the text it was clicked in.
    refArray = area->property(refsProperty).toStringList();
    SubRefArray = area->property(completedProperty).toStringList();
    show(References::resolveReference(reference.trimmed()), window, area);
}

void bringUpGroupRef(const QString &group, QWidget *window, QTextEdit *area)
{
    show(References::resolveGroup(group), window, area);
}

} // namespace Titbits

namespace ReferenceLinks {

bool isLinkAt(const QTextEdit *area, int position)
{
    QTextCursor cursor(area->document());
    // A cursor's format is that of the character before it, hence the step of one.
    // characterCount() includes the final paragraph mark, so one less is the last valid position:
    // in a text of 10 characters, position 10 stays 10 and reads the last character.
    cursor.setPosition(std::min(position + 1, area->document()->characterCount() - 1));
    // The mask drops the alpha byte, which the colour constants do not have.
    const QRgb colour = cursor.charFormat().foreground().color().rgb() & 0xFFFFFF;
    // Both colours count, so text marked before a change of appearance still works as a link.
    return colour == Titbits::referenceLinkColor || colour == Titbits::referenceLinkColorDark;
}

void addGroupItems(QMenu *menu, QTextEdit *area)
{
    const QStringList groups = Titbits::groupsOf(area);
    if (groups.isEmpty())
        return;
    menu->addSeparator();
    for (int i = 0; i < groups.size(); ++i) {
        QString caption = groups.at(i);
        caption.replace(QLatin1Char(','), QLatin1Char(' '));
        QAction *item = menu->addAction(caption.simplified());
        item->setData(i);
        // The group is captured by value, so the item opens what its caption says even if the area
        // is marked again meanwhile.
        QObject::connect(item, &QAction::triggered, area, [area, group = groups.at(i)] {
            QTextCursor cursor = area->textCursor();
            // Without this, a failed lookup would recolour whatever the user had selected, as
            // resetSelection works on the current selection.
            cursor.clearSelection();
            area->setTextCursor(cursor);
            Titbits::bringUpGroupRef(group, area->window(), area);
        });
    }
}

// Meant to be called once per area: each call adds another filter and another menu handler.
void install(QTextEdit *area)
{
    area->viewport()->installEventFilter(new LinkFilter(area));
    // The signal connected below is emitted only under this policy.
    area->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(area, &QWidget::customContextMenuRequested, area, [area](const QPoint &position) {
        QMenu *menu = area->createStandardContextMenu(position);
        addGroupItems(menu, area);
        menu->exec(area->viewport()->mapToGlobal(position));
        // The standard menu belongs to the caller; exec() returns only once it has closed, so
        // nothing uses it any more.
        delete menu;
    });
}

} // namespace ReferenceLinks
