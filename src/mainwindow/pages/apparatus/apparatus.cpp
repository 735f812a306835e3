/*
 * Fills a text pane with a verse's notes and gives that pane its context menu. AddNotes turns a
 * source, a verse and flags into styled runs appended to the pane, then colours the term markers
 * and makes the references, while rebuildOnUserChanges calls back when the user's entries change.
 * installPaneMenu replaces the pane's menu handler: every request asks for a fresh context, builds
 * a PaneMenu from it and the store, and passes the chosen action to act. The panes and the store
 * belong to the caller, and the handler keeps a reference to the store, so the store must outlive
 * the pane.
 */
#include "apparatus.h"

#include "menuentries.h"

#include "controls/appearance.h"
#include "localization/catalogue.h"
#include "localization/language.h"
#include "refwindows/referencelinks.h"
#include "refwindows/refswindows.h"
#include "scripture/store/scripturestore.h"
#include "settings/settings.h"
#include "pagekit/speechmenus.h"
#include "userdata/userdatabase.h"
#include "versions/versionlines.h"
#include "windowkit/windowrequests.h"
#include "pagekit/menukeys.h"
#include "controls/boxlists.h"

#include <QAction>
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// The run starts from the caller's base, so size and family carry over. Weight is set both ways,
// never just switched on, so a normal run after a heading does not stay bold. With textBold on,
// all runs are bold and headings differ by their text alone.
QTextCharFormat runFormat(const QTextCharFormat &base, ApparatusRun::Style style, const QTextEdit *area)
{
    QTextCharFormat format = base;
    format.setFontWeight(style == ApparatusRun::Heading || Titbits::textBold ? QFont::Bold : QFont::Normal);
    if (style == ApparatusRun::Measures)
        format.setForeground(QColor(Apparatus::measuresColor));
    if (style == ApparatusRun::UserTerm)
        format.setForeground(Titbits::darkAppearance() ? QColor(Qt::white) : area->palette().color(QPalette::Text));
    return format;
}

// Merging a format that holds nothing but a foreground leaves the weight of each run as it was.
void colour(QTextEdit *area, const QList<ApparatusSpan> &spans, const QColor &colour)
{
    QTextCharFormat format;
    format.setForeground(colour);
    QTextCursor cursor(area->document());
    for (const ApparatusSpan &span : spans) {
        // The first call drops the anchor and the second stretches the selection from it: a span
        // with start 4 and length 3 selects from position 4 to 7, which is characters 4, 5 and 6.
        cursor.setPosition(span.start);
        cursor.setPosition(span.start + span.length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(format);
    }
}

// Qt separates selected paragraphs with U+2029 instead of a newline, so "a" and "b" on two
// paragraphs come out as "a\nb", ready for the clipboard.
QString selectedText(const QTextEdit *area)
{
    QString text = area->textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

void dropSelection(QTextEdit *area)
{
    // textCursor() hands out a copy, so clearing it changes nothing on screen until it is set
    // back.
    QTextCursor cursor = area->textCursor();
    cursor.clearSelection();
    area->setTextCursor(cursor);
}

// Returns false without opening anything for an invalid address, including the empty one addressOf
// gives, or for a scheme other than http and https. A set Apparatus::openUrl takes the place of
// the desktop's own opener.
bool open(const QUrl &address)
{
    if (!address.isValid() || (address.scheme() != QLatin1String("http") && address.scheme() != QLatin1String("https")))
        return false;
    return Apparatus::openUrl ? Apparatus::openUrl(address) : QDesktopServices::openUrl(address);
}

} // namespace

namespace Apparatus {

QTextCharFormat plainFormat(const QWidget *pane)
{
    QTextCharFormat format;
    format.setForeground(Appearance::isDark(pane) ? QColor(Qt::white) : Appearance::textColor(pane));
    format.setFontWeight(Titbits::textBold ? QFont::Bold : QFont::Normal);
    return format;
}

void AddNotes(QTextEdit *notesArea, const ApparatusSource &source, qsizetype verseIndex, const QString &termText,
              const ApparatusFlags &flags)
{
    if (!notesArea || !flags.any())
        return;
    QTextCursor cursor(notesArea->document());
    cursor.movePosition(QTextCursor::End);
    // Whether the pane already holds text is passed on, since notes may be added below earlier
    // ones.
    const ApparatusText text = build(source, verseIndex, termText, flags, !notesArea->document()->isEmpty(),
                                     Titbits::interfaceLanguage());
    // Taken once, before the first insertion: read again inside the loop, it would pick up the
    // style of the run just inserted.
    const QTextCharFormat base = cursor.charFormat();
    cursor.beginEditBlock();
    for (const ApparatusRun &run : text.runs)
        cursor.insertText(run.text, runFormat(base, run.style, notesArea));
    cursor.endEditBlock();
    // The spans are positions in the pane's whole text, so they can be found only after the
    // insertion is complete. Text from earlier calls is searched too.
    colour(notesArea, markerSpans(notesArea->toPlainText(), text.termMarkers), QColor(termColor));
    Titbits::createRefs(notesArea);
}

// The pane is the context of all three connections, so they end with it and rebuild is not called
// for a destroyed pane. Each call adds another set, so calling twice for one pane would rebuild
// twice per change.
void rebuildOnUserChanges(QTextEdit *pane, UserDatabase &db, std::function<void()> rebuild)
{
    UserDatabase *database = &db;
    auto shown = [](EntryKind kind) { return kind == EntryKind::Notes || kind == EntryKind::Theo; };
    QObject::connect(database, &UserDatabase::entryChanged, pane, [shown, rebuild](EntryKind kind, const QString &) {
        if (shown(kind))
            rebuild();
    });
    QObject::connect(database, &UserDatabase::entriesChanged, pane, [shown, rebuild](EntryKind kind) {
        if (shown(kind))
            rebuild();
    });
    // A reload names no kind of entry, so it rebuilds without the filter.
    QObject::connect(database, &UserDatabase::reloaded, pane, rebuild);
}

QString readingTermText(const ScriptureStore &store, qsizetype verseIndex)
{
    // An index equal to the size is already outside: with 5 pairs, 4 is the last that gives a
    // text.
    if (verseIndex < 0 || verseIndex >= store.arrayPair.size())
        return {};
    return QLatin1Char(' ') + store.arrayPair.at(verseIndex).Right.trimmed();
}

// Items are added in display order and remembered in members, because act recognises a choice by
// comparing pointers.
PaneMenu::PaneMenu(QTextEdit *area, const ScriptureStore &store, const PaneContext &context)
    : m_area(area), m_store(store), m_context(context), m_menu(new QMenu(area))
{
    const QString lang = Titbits::interfaceLanguage();
    const QString text = area->toPlainText();
    const QString selected = selectedText(area);

    if (SpeechMenus::loadContextual(area, m_menu, SpeechPane::Apparatus))
        m_menu->addSeparator();
    if (!selected.isEmpty()) {
        copyItem = m_menu->addAction(txt::Titbits::kCopy(lang));
        copyItem->setData(selected);
    }
    const QStringList groups = Titbits::groupsOf(area);
    if (!text.isEmpty() && context.linksShown && !groups.isEmpty()) {
        m_menu->addSeparator();
        QMenu *sub = m_menu->addMenu(txt::Titbits::kOpenRefs(lang));
        for (int i = 0; i < groups.size(); ++i) {
            QAction *item = sub->addAction(MenuEntries::groupLabel(groups.at(i)));
            item->setData(i);
            groupItems.append(item);
        }
    }
    m_menu->addSeparator();
    m_word = MenuEntries::firstWord(selected);
    // The whole selection must pass the script test, though the caption and data carry just its
    // first word. Null means the item is not offered.
    auto dictionaryItem = [&](MenuEntries::Script script, const LocalizedConstant &name) {
        if (selected.isEmpty() || !MenuEntries::isScriptWord(selected, script))
            return static_cast<QAction *>(nullptr);
        // The Bangla texts of the dictionaries are postpositions, like the others.
        QAction *item = m_menu->addAction(m_word + name(lang));
        item->setData(m_word);
        return item;
    };
    greekItem = dictionaryItem(MenuEntries::Script::Greek, txt::mainWin::kPerseus);
    latinItem = dictionaryItem(MenuEntries::Script::Latin, txt::mainWin::kPerseusLatin);

    const SelectedVerse &verse = context.verse;
    if (verse.verseIndex >= 0 && verse.verseIndex < store.arrayPair.size()) {
        const QString key = store.arrayPair.at(verse.verseIndex).Left;
        for (const MenuEntries::VersePage &page :
             MenuEntries::versePages(verse.rowText, key, verse.greekOnly, lang)) {
            QAction *item = m_menu->addAction(page.caption);
            item->setData(page.verseKey);
            item->setEnabled(page.enabled);
            versePageItems.append(item);
        }
    }
    // Shown, but disabled while no zoom window is there to open.
    if (!text.isEmpty()) {
        m_menu->addSeparator();
        zoomItem = m_menu->addAction(txt::Titbits::kZoomTxt(lang));
        zoomItem->setEnabled(WindowRequests::available(WindowRequest::Zoom));
    }
}

PaneMenu::~PaneMenu()
{
    // The menu is a child of the pane, so without this every request would leave one behind until
    // the pane goes.
    delete m_menu;
}

QUrl PaneMenu::addressOf(const QAction *item) const
{
    // A null item must stop here: greekItem and latinItem are null when not offered, and would
    // match it.
    if (!item)
        return {};
    if (item == greekItem || item == latinItem) {
        const auto script = item == greekItem ? MenuEntries::Script::Greek : MenuEntries::Script::Latin;
        return MenuEntries::morphologyUrl(MenuEntries::morphologyDictionaryBase, m_word, script);
    }
    if (versePageItems.contains(item)) {
        const QStringList tags = txt::Titbits::booksTag(QStringLiteral("bn")).split(QLatin1Char('*'));
        const QString address = Titbits::returnUrlBH(item->data().toString(), MenuEntries::interlinearBase, tags);
        return address.isEmpty() ? QUrl() : QUrl(address);
    }
    return {};
}

bool PaneMenu::act(QAction *chosen)
{
    // A menu closed without a choice arrives as null and counts as handled.
    if (!chosen || !m_area)
        return true;
    if (SpeechMenus::isSpeechItem(chosen))
        return SpeechMenus::doSpeech(chosen);
    if (versePageItems.contains(chosen)) {
        const QUrl address = addressOf(chosen);
        if (address.isEmpty()) {
            BoxLists::inform(m_area->window(), txt::mainWin::kNotFound(Titbits::interfaceLanguage()));
        } else {
            open(address);
        }
        return true;
    }
    if (chosen == greekItem || chosen == latinItem) {
        open(addressOf(chosen));
        return true;
    }
    if (chosen == copyItem) {
        QGuiApplication::clipboard()->setText(chosen->data().toString());
        return true;
    }
    if (chosen == zoomItem) {
        dropSelection(m_area);
        WindowRequests::ask<WindowRequest::Zoom>(m_area.data());
        return true;
    }
    // The groups are read again because the pane may have changed while the menu was open. If the
    // third group was chosen (index 2) and two remain, nothing opens; an unknown item gives -1 and
    // is ignored too.
    const qsizetype group = groupItems.indexOf(chosen);
    const QStringList groups = Titbits::groupsOf(m_area);
    if (group >= 0 && group < groups.size()) {
        if (m_context.clearBeforeGroup)
            dropSelection(m_area);
        Titbits::bringUpGroupRef(groups.at(group), m_area->window(), m_area);
    }
    return true;
}

void installPaneMenu(QTextEdit *area, const ScriptureStore &store, std::function<PaneContext()> context)
{
    // This must come before the disconnect, which removes all handlers of the signal; the other
    // way round, the links' own menu would survive.
    ReferenceLinks::install(area, store);
    // This menu takes the place of the plain one the links came with.
    QObject::disconnect(area, &QWidget::customContextMenuRequested, nullptr, nullptr);
    area->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(area, &QWidget::customContextMenuRequested, area,
                     [area, &store, context = std::move(context)](const QPoint &position) {
                         // Asked at each request, so the menu follows the verse chosen now; a
                         // negative index shows no menu.
                         const PaneContext now = context();
                         if (now.verse.verseIndex < 0)
                             return;
                         // The object lives until act returns, which keeps the chosen action valid
                         // after exec.
                         PaneMenu menu(area, store, now);
                         menu.act(menu.menu()->exec(area->viewport()->mapToGlobal(position)));
                     });
    MenuKeys::route(area);
}

} // namespace Apparatus
