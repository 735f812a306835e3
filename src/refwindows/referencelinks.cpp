#include "referencelinks.h"

#include "scripture/references/references.h"
#include "refswindows.h"

#include "pagekit/menukeys.h"
#include "pagekit/textareas.h"

#include "localization/catalogue.h"
#include "localization/language.h"

#include "scripture/store/scripturestore.h"
#include "controls/boxlists.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <utility>

namespace {

void message(QWidget *window, const QString &text, const QString &explanation)
{
    BoxLists::Box box(QMessageBox::Warning, text, QMessageBox::Ok, window);
    box.setWindowModality(Qt::WindowModal);
    if (!explanation.isEmpty())
        box.setInformativeText(explanation);
    box.exec();
}

// The clicked text goes back to the plain colour before the area is marked again.
void resetSelection(QAbstractScrollArea *area)
{
    QTextCursor cursor = TextAreas::textCursor(area);
    if (cursor.hasSelection()) {
        QTextCharFormat plain;
        plain.setForeground(QApplication::palette().color(QPalette::Text));
        cursor.mergeCharFormat(plain);
    }
    cursor.clearSelection();
    TextAreas::setTextCursor(area, cursor);
}

void notFound(const QString &title, QWidget *window, QAbstractScrollArea *area)
{
    resetSelection(area);
    const bool bangla = Titbits::banglaInUse();
    const QString lang = Titbits::interfaceLanguage();
    message(window, title + txt::Titbits::kRefNotExist(lang), bangla ? QString() : txt::Titbits::kRefNotExistExpl(lang));
    Titbits::createRefs(area);
}

void wrongReference(QWidget *window, QAbstractScrollArea *area)
{
    resetSelection(area);
    const QString lang = Titbits::interfaceLanguage();
    message(window, txt::Titbits::kWrongRef(lang), txt::Titbits::kWrongRefExpl(lang));
    Titbits::createRefs(area);
}

void show(const References::Shown &shown, QWidget *window, QAbstractScrollArea *area)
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

// What an area's marking left, kept beside it: its lists, its groups and
// where its links lie, followed through the edits made since.
class AreaLinks : public QObject
{
    Q_OBJECT

public:
    AreaLinks(QAbstractScrollArea *area, const ScriptureStore &store) : QObject(area), m_area(area), m_store(store)
    {
        area->viewport()->installEventFilter(this);
    }

    static AreaLinks *of(const QAbstractScrollArea *area)
    {
        return area ? area->findChild<AreaLinks *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    }

    const ScriptureStore &store() const { return m_store; }
    const References::Marking &marking() const { return m_marking; }

    // The links hold only for the document they were found in.
    QList<References::Link> links() const
    {
        return m_document == TextAreas::document(m_area) ? m_marking.links : QList<References::Link>();
    }

    void mark()
    {
        watch(TextAreas::document(m_area));
        m_text = TextAreas::document(m_area)->toPlainText();
        m_marking = References::markText(m_store, m_text);
        Titbits::refArray = m_marking.refArray;
        Titbits::SubRefArray = m_marking.subRefArray;
        Titbits::groupRefs = m_marking.groups;
        if (m_marking.refArray.isEmpty())
            return;
        QTextCharFormat link;
        link.setForeground(QColor(Titbits::darkAppearance() ? Titbits::referenceLinkColorDark : Titbits::referenceLinkColor));
        m_colouring = true;
        QTextCursor cursor(TextAreas::document(m_area));
        cursor.beginEditBlock();
        for (const auto &[start, length] : std::as_const(m_marking.links)) {
            cursor.setPosition(int(start));
            cursor.setPosition(int(start + length), QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(link);
        }
        cursor.endEditBlock();
        m_colouring = false;
        QTextCursor caret(TextAreas::document(m_area));
        caret.setPosition(0);
        TextAreas::setTextCursor(m_area, caret);
        m_area->verticalScrollBar()->setValue(0);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick)
            m_doubleClick = true;
        if (event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            // Looked at once the area has handled the release: a press inside a
            // selection only moves the caret then. A click, or a double click
            // (which selects a word, whose start tells where it was); not a drag.
            const bool doubleClick = std::exchange(m_doubleClick, false);
            QTimer::singleShot(0, m_area, [area = m_area, doubleClick] {
                QTextCursor cursor = TextAreas::textCursor(area);
                if (cursor.hasSelection() && !doubleClick)
                    return;
                const int position = cursor.selectionStart();
                if (!ReferenceLinks::isLinkAt(area, position))
                    return;
                cursor.setPosition(position);
                TextAreas::setTextCursor(area, cursor);
                Titbits::prepareRef(area, area->window());
            });
        }
        return false;
    }

private:
    void watch(QTextDocument *document)
    {
        if (m_document == document)
            return;
        if (m_document)
            disconnect(m_document, nullptr, this, nullptr);
        m_document = document;
        connect(document, &QTextDocument::contentsChange, this, &AreaLinks::textChanged);
    }

    void textChanged(int position, int removed, int added)
    {
        if (m_colouring || m_marking.links.isEmpty())
            return;
        const QString now = TextAreas::document(m_area)->toPlainText();
        // A change of formats alone (a link coloured, a selection given the
        // plain colour again) leaves the characters where they were.
        if (removed == added && now.size() == m_text.size()
            && QStringView(now).mid(position, added) == QStringView(m_text).mid(position, added))
            return;
        References::followEdit(&m_marking.links, position, removed, added);
        m_text = now;
    }

    QAbstractScrollArea *m_area;
    const ScriptureStore &m_store;
    QPointer<QTextDocument> m_document;
    References::Marking m_marking;
    QString m_text; // the text as the links know it
    bool m_colouring = false;
    bool m_doubleClick = false;
};

AreaLinks *installed(const QAbstractScrollArea *area, const char *what)
{
    AreaLinks *links = AreaLinks::of(area);
    if (!links)
        qWarning("%s: the text area was never given to ReferenceLinks::install; its references are not shown.", what);
    return links;
}

} // namespace

namespace Titbits {

QStringList groupsOf(const QAbstractScrollArea *area)
{
    const AreaLinks *links = AreaLinks::of(area);
    return links ? links->marking().groups : QStringList();
}

void createRefs(QAbstractScrollArea *area)
{
    if (AreaLinks *links = installed(area, "createRefs"))
        links->mark();
}

void prepareRef(QAbstractScrollArea *area, QWidget *window)
{
    const QString text = TextAreas::document(area)->toPlainText();
    const auto [start, length] = References::referenceAround(text, TextAreas::textCursor(area).position());
    QTextCursor cursor(TextAreas::document(area));
    cursor.setPosition(int(start));
    cursor.setPosition(int(start + length), QTextCursor::KeepAnchor);
    TextAreas::setTextCursor(area, cursor);
    bringUpRef(text.mid(start, length), window, area);
}

void bringUpRef(const QString &reference, QWidget *window, QAbstractScrollArea *area)
{
    const AreaLinks *links = installed(area, "bringUpRef");
    if (!links)
        return;
    // A reference without a book borrows it from the text it was clicked in.
    const References::Marking &marking = links->marking();
    show(References::resolveReference(links->store(), reference.trimmed(), marking.refArray, marking.subRefArray),
         window, area);
}

void bringUpGroupRef(const QString &group, QWidget *window, QAbstractScrollArea *area)
{
    if (const AreaLinks *links = installed(area, "bringUpGroupRef"))
        show(References::resolveGroup(links->store(), group), window, area);
}

} // namespace Titbits

namespace ReferenceLinks {

bool isLinkAt(const QAbstractScrollArea *area, int position)
{
    const AreaLinks *links = AreaLinks::of(area);
    return links && References::isOnLink(links->links(), position);
}

QList<References::Link> linksOf(const QAbstractScrollArea *area)
{
    const AreaLinks *links = AreaLinks::of(area);
    return links ? links->links() : QList<References::Link>();
}

void addGroupItems(QMenu *menu, QAbstractScrollArea *area)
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
        QObject::connect(item, &QAction::triggered, area, [area, group = groups.at(i)] {
            QTextCursor cursor = TextAreas::textCursor(area);
            cursor.clearSelection();
            TextAreas::setTextCursor(area, cursor);
            Titbits::bringUpGroupRef(group, area->window(), area);
        });
    }
}

void install(QAbstractScrollArea *area, const ScriptureStore &store)
{
    if (AreaLinks::of(area))
        return;
    new AreaLinks(area, store);
    area->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(area, &QWidget::customContextMenuRequested, area, [area](const QPoint &position) {
        QMenu *menu = TextAreas::standardMenu(area, position);
        addGroupItems(menu, area);
        menu->exec(area->viewport()->mapToGlobal(position));
        delete menu;
    });
    // Whichever menu the area's owner puts in place of this one, the keyboard
    // asks for it as the right click does.
    MenuKeys::route(area);
}

} // namespace ReferenceLinks

#include "referencelinks.moc"
