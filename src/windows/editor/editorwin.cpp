#include "editorwin.h"

#include "localization/catalogue.h"
#include "localization/language.h"
#include "pagekit/longruns.h"
#include "pagekit/searchfield.h"
#include "refwindows/referencelinks.h"
#include "refwindows/refswindows.h"
#include "scripture/store/booktables.h"
#include "scripture/store/scripturestore.h"
#include "settings/settings.h"
#include "shell/endsignals.h"
#include "shell/windowhelpers.h"
#include "typefaces/families.h"
#include "userdata/entrysize.h"
#include "userdata/entrysort.h"
#include "userdata/exchangelisting.h"
#include "userdata/userdatabase.h"
#include "windowkit/screens.h"
#include "windowkit/windowrequests.h"
#include "versechooser.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTextCursor>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTreeWidget>

#include <algorithm>

namespace {


// The Bible text of a note's verse, or nothing for a key the Bible lacks (an
// imported note can carry one). The walk starts at the book's first verse.
QString verseTextOf(const QString &key)
{
    const auto &pairs = ScriptureStore::instance().arrayPair;
    const qsizetype start =
        std::clamp<qsizetype>(Titbits::bookOffsets.value(key.section(QLatin1Char(','), 0, 0)).toLongLong(), 0,
                              pairs.size());
    for (qsizetype i = start; i < pairs.size(); ++i) {
        if (pairs.at(i).Left.trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return pairs.at(i).Right.trimmed();
    }
    return {};
}

const QString banglaCancel = QStringLiteral("বাতিল");

} // namespace

std::function<UserDatabase *()> editorWin::s_database;

std::function<QMessageBox::ButtonRole(QMessageBox &)> editorWin::runBox = [](QMessageBox &box) {
    box.exec();
    return box.buttonRole(box.clickedButton());
};

editorWin::editorWin()
    : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("editorWin"));
    buildFrame();
    if (Titbits::banglaInUse())
        setWindowTitle(txt::editorWin::kEditM(lang()));
    restoreBounds();

    auto *kinds = new QButtonGroup(this);
    for (int k = 0; k < 3; ++k)
        kinds->addButton(editorIdx[k], k);
    connect(kinds, &QButtonGroup::idClicked, this, &editorWin::editorIdx_Action);

    // The chain of the three pop-ups, filled once for the life of the window.
    verseChooser = new VerseChooser(BookNotesMenu, ChapterPop, VersePop, ScriptureStore::instance(), this);
    verseChooser->loadMenus();
    fitVerseChooser();
    connect(alphaAdd, &QAbstractButton::clicked, this, &editorWin::alphaAdd_Action);
    // What reaches the term field other than by a key (a paste, an input
    // method) is filtered before the field's own handler sees it, and a text
    // refused whole is answered as a refused key.
    SearchField::filterIncoming(TextField1, WordSearch::EntryRule::Term,
                                [this](WordSearch::KeyVerdict verdict) { refuseInTerm(verdict); });
    connect(TextField1, &QLineEdit::textChanged, this, &editorWin::TextField1_TextChange);
    connect(alphaAddTheo, &QAbstractButton::clicked, this, &editorWin::alphaAddTheo_Action);

    connect(Listbox1, &QTreeWidget::itemSelectionChanged, this, &editorWin::Listbox1_Change);
    connect(alphaRemove, &QAbstractButton::clicked, this, &editorWin::deleteSelected);
    connect(Canvas5, &QAbstractButton::clicked, this, &editorWin::deleteAll);

    TextArea1->setReadOnly(true);
    ReferenceLinks::install(TextArea1, ScriptureStore::instance());
    connect(TextArea1, &QPlainTextEdit::textChanged, this, &editorWin::TextArea1_TextChange);

    setUpEntryText();
}

void editorWin::serve(std::function<UserDatabase *()> database)
{
    s_database = std::move(database);
    WindowRequests::serve<WindowRequest::Editor>(&editorWin::open);
}

void editorWin::open(EntryKind kind, const QString &verseKey)
{
    Titbits::CloseTheWindows();
    editorWin &window = instance();
    const bool switched = window.chooseKind(kind);
    Titbits::bringForward(&window);
    // A cancelled switch leaves the other kind in front: nothing is added there.
    if (switched && kind == EntryKind::Notes && !verseKey.trimmed().isEmpty())
        window.doAdd(verseKey.trimmed());
}

UserDatabase *editorWin::db() const
{
    return s_database ? s_database() : nullptr;
}

QString editorWin::lang() const
{
    return Titbits::interfaceLanguage();
}

bool editorWin::chooseKind(EntryKind kind)
{
    const int k = int(kind);
    if (m_kind == k)
        return true;
    editorIdx[k]->setChecked(true);
    editorIdx_Action(k);
    return m_kind == k;
}

void editorWin::editorIdx_Action(int index)
{
    if (index == m_kind)
        return;
    if (SaveAsk()) {
        // The kind still shown keeps its button.
        if (m_kind >= 0)
            editorIdx[m_kind]->setChecked(true);
        return;
    }
    m_kind = index;
    m_unstored.clear();
    PagePanel1->setCurrentIndex(index);
    // Introductions are never deleted: the bar of the delete buttons goes.
    layOutKind(index);
    SetBox(index, QString());
    setWindowTitle(txt::editorWin::kEditM(lang()) + QStringLiteral(": ") + editorIdx[index]->text());
    m_inited = true;
}

QString editorWin::textOf(const QString &key) const
{
    const UserDatabase *database = db();
    if (!database)
        return QString();
    switch (EntryKind(m_kind)) {
    case EntryKind::Intros:
        return database->introDict().value(key.toInt());
    case EntryKind::Notes:
        return database->notesDict().value(key);
    case EntryKind::Theo:
        return database->theolDict().value(key);
    }
    return QString();
}

bool editorWin::store(const QString &key, const QString &text)
{
    UserDatabase *database = db();
    if (!database)
        return false;
    switch (EntryKind(m_kind)) {
    case EntryKind::Intros:
        return database->writeDBintros(key.toInt(), text);
    case EntryKind::Notes:
        return database->writeDBnotes(key, text);
    case EntryKind::Theo:
        return database->writeDBtheo(key, text);
    }
    return false;
}

void editorWin::SetBox(int kind, const QString &selectKey)
{
    selecting = true;
    Listbox1->clear();
    const UserDatabase *database = db();
    QList<QTreeWidgetItem *> rows;
    if (kind == 0) {
        if (tempBooks.isEmpty())
            makeTempBooks();
        for (int n = 0; n < tempBooks.size(); ++n) {
            auto *row = new QTreeWidgetItem({tempBooks.at(n), QString(), QString::number(n)});
            markGrey(row, !database || !database->introDict().contains(n));
            rows.append(row);
        }
    } else if (database) {
        const QMap<QString, QString> &dict = kind == 1 ? database->notesDict() : database->theolDict();
        QStringList keys = dict.keys();
        for (const QString &key : std::as_const(m_unstored)) {
            if (!dict.contains(key))
                keys.append(key);
        }
        for (const QString &key : std::as_const(keys)) {
            const QString shown = kind == 1 ? ExchangeListing::shownReference(key) : key;
            const QString sortTag = kind == 1 ? EntrySort::returnTag(key, bool(Titbits::sortByBookOrder)) : QString();
            auto *row = new QTreeWidgetItem({shown, sortTag, key});
            markGrey(row, dict.value(key).isEmpty());
            rows.append(row);
        }
    }
    sortRows(kind, rows);
    Listbox1->addTopLevelItems(rows);
    Canvas5->setEnabled(!rows.isEmpty());
    alphaRemove->setEnabled(!rows.isEmpty());
    QTreeWidgetItem *row = rowOf(selectKey);
    if (row) {
        Listbox1->setCurrentItem(row);
        Listbox1->scrollToItem(row);
    } else if ((row = firstSelection(kind))) {
        Listbox1->setCurrentItem(row);
        Listbox1->scrollToItem(row, QAbstractItemView::PositionAtTop);
    }
    if (row)
        showEntry(keyOf(row));
    else
        showNothing();
    selecting = false;
}

// Notes and terms show their first entry after every filling. The first
// filling of the introductions takes the introduction the user reads in the
// main window's list of their own, when it is in front, else the first; later
// ones leave the choice to the user.
QTreeWidgetItem *editorWin::firstSelection(int kind) const
{
    if (kind != 0)
        return Listbox1->topLevelItem(0);
    if (m_inited)
        return nullptr;
    std::optional<QString> chosen;
    WindowRequests::ask<WindowRequest::UserEntryChosen>(EntryKind::Intros, chosen);
    return chosen ? rowOf(*chosen) : Listbox1->topLevelItem(0);
}

void editorWin::makeTempBooks()
{
    tempBooks = ExchangeListing::introTitles(lang());
}

// Notes in Bible order by their sort tags, terms by their text; introductions
// in the Hebrew Bible order when it is chosen, else by number.
void editorWin::sortRows(int kind, QList<QTreeWidgetItem *> &rows) const
{
    if (kind != 0) {
        const int column = kind == 1 ? 1 : 0;
        std::stable_sort(rows.begin(), rows.end(), [column](const QTreeWidgetItem *a, const QTreeWidgetItem *b) {
            return a->text(column) < b->text(column);
        });
    } else if (kind == 0 && bool(Titbits::sortByBookOrder)) {
        const QStringList tags = ExchangeListing::introTags();
        const auto position = [&tags](const QTreeWidgetItem *row) {
            const int number = row->text(keyColumn).toInt();
            return EntrySort::introPosition(number, tags.value(number));
        };
        std::stable_sort(rows.begin(), rows.end(), [&position](const QTreeWidgetItem *a, const QTreeWidgetItem *b) {
            return position(a) < position(b);
        });
    }
}

QTreeWidgetItem *editorWin::rowOf(const QString &key) const
{
    if (key.isEmpty())
        return nullptr;
    for (int i = 0; i < Listbox1->topLevelItemCount(); ++i) {
        if (keyOf(Listbox1->topLevelItem(i)) == key)
            return Listbox1->topLevelItem(i);
    }
    return nullptr;
}

QString editorWin::keyOf(const QTreeWidgetItem *row) const
{
    return row ? row->text(keyColumn) : QString();
}

void editorWin::markGrey(QTreeWidgetItem *row, bool empty)
{
    row->setForeground(0, empty ? QBrush(emptyEntryColour()) : QBrush());
}

void editorWin::Listbox1_Change()
{
    if (selecting)
        return;
    const QList<QTreeWidgetItem *> selected = Listbox1->selectedItems();
    const QString key = selected.isEmpty() ? QString() : keyOf(selected.first());
    if (m_hasShown && key == m_shownKey)
        return;
    // Every way the selection moves (mouse, keys) asks before the edit is left.
    if (SaveAsk()) {
        selecting = true;
        if (QTreeWidgetItem *row = rowOf(m_shownKey))
            Listbox1->setCurrentItem(row);
        selecting = false;
        return;
    }
    if (key.isEmpty())
        showNothing();
    else
        showEntry(key);
}

void editorWin::showEntry(const QString &key)
{
    const bool wasSelecting = selecting;
    selecting = true;
    currentTxt = textOf(key);
    m_shownKey = key;
    m_hasShown = true;
    TextArea1->setReadOnly(false);
    PopupMenu1->setEnabled(true);
    LongRuns::showPlainText(TextArea1, currentTxt);
    TextArea2->setPlainText(m_kind == int(EntryKind::Notes) ? verseTextOf(key) : QString());
    // The button answers to the text now shown, not to the one before it.
    RefBtn->setEnabled(holdsParentheses(currentTxt));
    setModified(false);
    selecting = wasSelecting;
}

void editorWin::showNothing()
{
    const bool wasSelecting = selecting;
    selecting = true;
    m_hasShown = false;
    m_shownKey.clear();
    currentTxt.clear();
    TextArea1->clear();
    TextArea2->clear();
    // Nothing can be typed into no entry, where it would be lost.
    TextArea1->setReadOnly(true);
    PopupMenu1->setEnabled(false);
    RefBtn->setEnabled(false);
    setModified(false);
    selecting = wasSelecting;
}

bool editorWin::SaveAsk()
{
    if (!mModified)
        return false;
    QMessageBox box(this);
    box.setText(txt::Titbits::kAskModify(lang()));
    QPushButton *yes = box.addButton(txt::Titbits::kkSave(lang()), QMessageBox::AcceptRole);
    box.addButton(txt::Titbits::kDontSave(lang()), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(QMessageBox::Cancel);
    if (Titbits::banglaInUse())
        cancel->setText(banglaCancel);
    box.setDefaultButton(yes);
    box.setEscapeButton(cancel);
    switch (runBox(box)) {
    case QMessageBox::AcceptRole:
        // A save that failed was told to the user; the text stays to try again.
        return !DoSave();
    case QMessageBox::DestructiveRole:
        // The stored text comes back, so that what was thrown away can be
        // neither seen nor saved by mistake later.
        if (m_hasShown)
            showEntry(m_shownKey);
        else
            setModified(false);
        return false;
    default:
        return true;
    }
}

bool editorWin::DoSave()
{
    if (!m_hasShown)
        return false;
    const QString text = TextArea1->toPlainText();
    if (!EntrySize::fits(text)) {
        // Kept in the text area, modified, for the user to shorten.
        QMessageBox box(this);
        box.setText(txt::editorWin::kTooLarge(lang()));
        box.addButton(QMessageBox::Ok);
        runBox(box);
        return false;
    }
    // The stored key, never one rebuilt from what the list shows. A write the
    // file refused leaves the entry listed, chosen and modified, to be saved
    // once the cause is gone.
    if (!store(m_shownKey, text))
        return false;
    m_unstored.removeAll(m_shownKey);
    currentTxt = text;
    setModified(false);
    if (QTreeWidgetItem *row = rowOf(m_shownKey))
        markGrey(row, m_kind == 0 ? !db()->introDict().contains(m_shownKey.toInt()) : text.isEmpty());
    return true;
}

bool editorWin::doAdd(const QString &key)
{
    UserDatabase *database = db();
    if (m_kind == 0 || key.isEmpty() || !database)
        return false;
    const bool exists = m_kind == 1 ? database->notesDict().contains(key) : database->theolDict().contains(key);
    if (exists) {
        if (QTreeWidgetItem *row = rowOf(key)) {
            Listbox1->setCurrentItem(row);
            Listbox1->scrollToItem(row, QAbstractItemView::PositionAtTop);
        }
        const QString shown = m_kind == 1 ? ExchangeListing::shownReference(key) : key;
        QMessageBox box(this);
        box.setText(txt::editorWin::kDouble(lang()) + shown + txt::editorWin::kDoubleTwo(lang()));
        box.addButton(QMessageBox::Ok);
        runBox(box);
        return false;
    }
    if (SaveAsk())
        return false;
    const bool stored = store(key, QString());
    // The file refused the new entry (the user has been told): it is listed
    // and chosen all the same, its text kept here and counted as unsaved, so
    // that what the user writes for it is saved once the file takes it.
    if (!stored && !m_unstored.contains(key))
        m_unstored.append(key);
    SetBox(m_kind, key);
    if (!stored)
        setModified(true);
    Titbits::bringForward(this);
    return stored;
}

void editorWin::alphaAddTheo_Action()
{
    const QString term = TextField1->text().trimmed();
    // A cancelled question keeps the term typed; otherwise the field is
    // emptied for the next one, whether the term was new or not.
    if (m_kind != 2 || term.isEmpty() || SaveAsk())
        return;
    doAdd(term);
    TextField1->clear();
}

void editorWin::alphaAdd_Action()
{
    if (m_kind != 1 || SaveAsk())
        return;
    const QString key = verseChooser->verseKey();
    if (!key.isEmpty())
        doAdd(key);
}

bool editorWin::confirmDelete(bool all)
{
    QMessageBox box(this);
    box.setText(all ? txt::Titbits::kDeleteAllMsg(lang()) : txt::Titbits::kDeleteMsg(lang()));
    box.setInformativeText(txt::Titbits::kDeleteExpl(lang()));
    box.addButton(txt::Titbits::kDeleteStr(lang()), QMessageBox::AcceptRole);
    QPushButton *cancel = box.addButton(QMessageBox::Cancel);
    if (Titbits::banglaInUse())
        cancel->setText(banglaCancel);
    box.setEscapeButton(cancel);
    return runBox(box) == QMessageBox::AcceptRole;
}

void editorWin::deleteSelected()
{
    UserDatabase *database = db();
    const QList<QTreeWidgetItem *> selected = Listbox1->selectedItems();
    if (m_kind == 0 || !database || selected.isEmpty() || !confirmDelete(false))
        return;
    const int index = Listbox1->indexOfTopLevelItem(selected.first());
    const QString key = keyOf(selected.first());
    // An entry the file never took is only taken off the list.
    const bool stored = m_kind == 1 ? database->notesDict().contains(key) : database->theolDict().contains(key);
    const bool ok = !stored || (m_kind == 1 ? database->deleteDBnotes(key) : database->deleteDBtheo(key));
    if (!ok)
        return; // told to the user; the entry and its edit stay
    m_unstored.removeAll(key);
    showNothing();
    SetBox(m_kind, QString());
    // The row that took its place, or the new last one, is shown next.
    const int count = Listbox1->topLevelItemCount();
    if (count > 0)
        Listbox1->setCurrentItem(Listbox1->topLevelItem(std::min(index, count - 1)));
}

void editorWin::deleteAll()
{
    UserDatabase *database = db();
    if (m_kind == 0 || !database || !confirmDelete(true))
        return;
    const bool ok = m_kind == 1 ? database->clearDBnotes() : database->clearDBtheo();
    if (!ok)
        return;
    database->compactNow();
    m_unstored.clear();
    showNothing();
    SetBox(m_kind, QString());
}

void editorWin::entriesImported(EntryKind kind)
{
    if (int(kind) != m_kind)
        return;
    const bool kept = m_hasShown && mModified;
    const QString key = m_shownKey;
    const QString loaded = currentTxt;
    const QString typed = TextArea1->toPlainText();
    const QTextCursor cursor = TextArea1->textCursor();
    // The list as stored now, the entry shown chosen again, its stored text
    // shown unless the user's is kept.
    SetBox(m_kind, key);
    if (!kept || m_shownKey != key)
        return;
    const QString stored = textOf(key);
    selecting = true;
    LongRuns::showPlainText(TextArea1, typed);
    QTextCursor place(TextArea1->document());
    place.setPosition(std::min(cursor.position(), int(typed.size())));
    TextArea1->setTextCursor(place);
    selecting = false;
    RefBtn->setEnabled(holdsParentheses(typed));
    setModified(true);
    if (stored != loaded)
        SetMsg(txt::editorWin::kChangedByImport(lang()));
}

void editorWin::SetMsg(const QString &text)
{
    Titbits::bringForward(this);
    QMessageBox box(this);
    box.setWindowModality(Qt::WindowModal);
    box.setText(text);
    box.addButton(QMessageBox::Ok);
    runBox(box);
}

bool editorWin::insertText(const QString &text)
{
    if (!m_hasShown)
        return false;
    TextArea1->insertPlainText(text);
    TextArea1->setFocus();
    return true;
}

void editorWin::closeEvent(QCloseEvent *event)
{
    // Ending on a signal, nobody answers the save question: an entry edited
    // and not saved is not kept.
    if (!Shell::endingOnSignal && SaveAsk()) {
        event->ignore();
        return;
    }
    storeBounds();
    closeCompanions();
    Titbits::CloseTheWindows();
    // The main window's page of the user's entries follows to the entry left
    // here, found by its key: its lists are ordered otherwise.
    if (m_kind >= 0)
        WindowRequests::ask<WindowRequest::UserEntryShown>(EntryKind(m_kind), shownKey());
    QWidget::closeEvent(event);
}

// The windows that serve the writing of entries go with the editor: the
// books and their abbreviations and the help on writing references.
void editorWin::closeCompanions()
{
    if (QWidget *books = BooksTableWindow::lastOpen())
        books->close();
    refsHelpWin::closeIfOpen();
}
