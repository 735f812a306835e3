// The editor's entry text: what an edit does to the entry's state, the keys
// it takes, its references and its context menu; and the term field's filter.

#include "editorwin.h"

#include "localization/catalogue.h"
#include "localization/language.h"
#include "pagekit/eventhook.h"
#include "pagekit/fieldtools.h"
#include "pagekit/pagecontrols.h"
#include "pagekit/searchfield.h"
#include "refwindows/referencelinks.h"
#include "scripture/references/grouplabel.h"
#include "scripture/references/references.h"
#include "shell/menubar.h"
#include "pagekit/menukeys.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextCursor>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTreeWidget>

std::function<QAction *(QMenu &, const QPoint &)> editorWin::runMenu = [](QMenu &menu, const QPoint &at) {
    return menu.exec(at);
};

bool editorWin::holdsParentheses(const QString &text)
{
    return text.contains(QLatin1Char('(')) && text.contains(QLatin1Char(')'));
}

void editorWin::setUpEntryText()
{
    RefBtn->setEnabled(false);
    connect(RefBtn, &QPushButton::clicked, this, &editorWin::RefBtn_Action);
    EventHook::on(TextArea1, QEvent::KeyPress,
                  [this](QEvent *event) { return TextArea1_KeyDown(static_cast<QKeyEvent *>(event)); });
    // The editor's own menu in place of the one every marked area gets.
    disconnect(TextArea1, &QWidget::customContextMenuRequested, nullptr, nullptr);
    TextArea1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(TextArea1, &QWidget::customContextMenuRequested, this, &editorWin::TextArea1_ContextMenu);
    // The menu's keys are no typing: they reach the menu before the entry's
    // own key handling, which would take the reference groups away.
    MenuKeys::route(TextArea1);
    EventHook::on(TextField1, QEvent::KeyPress,
                  [this](QEvent *event) { return TextField1_KeyDown(static_cast<QKeyEvent *>(event)); });

    using enum MenuItem;
    m_bindings.bind(fileSave, [this] {
        DoSave();
        return true;
    });
    m_bindings.bind(utilAlpha, [this] {
        Titbits::showCharPalette(TextField1);
        return true;
    });
}

void editorWin::setModified(bool modified)
{
    mModified = modified;
    // The title holds the place of the mark only while there is one to show,
    // whatever caption the kind gave it.
    const QString place = QStringLiteral("[*]");
    QString title = windowTitle();
    if (modified && !title.contains(place))
        setWindowTitle(title + place);
    setWindowModified(modified);
    if (!modified && title.contains(place))
        setWindowTitle(title.remove(place));
}

void editorWin::TextArea1_TextChange()
{
    const QString text = TextArea1->toPlainText();
    if (text == m_seenText)
        return;
    m_seenText = text;
    if (selecting) {
        // Another text shown: the groups found in the last one are not its own.
        m_groups.clear();
        return;
    }
    if (!m_hasShown) {
        setModified(false);
        return;
    }
    // Once modified, an entry stays so: typing the old text back is an edit too.
    if (!mModified)
        setModified(m_kind == 0 || text != currentTxt);
    if (QTreeWidgetItem *row = rowOf(m_shownKey))
        markGrey(row, text.isEmpty());
    RefBtn->setEnabled(holdsParentheses(text));
}

bool editorWin::TextArea1_KeyDown(QKeyEvent *key)
{
    // Tab and Shift+Tab move on to the next control, whatever the entry.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
        focusNextPrevChild(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
        return true;
    }
    // Nothing is typed into no entry, where it would be lost.
    if (!m_hasShown || Listbox1->selectedItems().isEmpty())
        return true;
    if (!m_groups.isEmpty()) {
        m_groups.clear();
        Titbits::groupRefs.clear();
        const int caret = TextArea1->textCursor().position();
        QTextCharFormat plain;
        plain.setFontUnderline(false);
        TextArea1->mergeCurrentCharFormat(plain);
        QTextCursor cursor = TextArea1->textCursor();
        cursor.setPosition(caret);
        TextArea1->setTextCursor(cursor);
    }
    return false;
}

void editorWin::resetClr()
{
    if (holdsParentheses(TextArea1->toPlainText())) {
        // Colouring the links is no edit of the entry, and the caret stays.
        const bool wasSelecting = std::exchange(selecting, true);
        const QTextCursor caret = TextArea1->textCursor();
        Titbits::createRefs(TextArea1);
        TextArea1->setTextCursor(caret);
        selecting = wasSelecting;
        m_groups = Titbits::groupsOf(TextArea1);
    }
    // The verse pane keeps dark letters on its light field in either
    // appearance; the application's palette tells the appearance first.
    const bool dark = QApplication::palette(this).color(QPalette::Window).lightness() < 128;
    QPalette pane = TextArea2->palette();
    pane.setColor(QPalette::Base, dark ? QColor(Qt::white) : QColor(0xFFF8DD));
    pane.setColor(QPalette::Text, QColor(Qt::black));
    TextArea2->setPalette(pane);
}

void editorWin::RefBtn_Action()
{
    if (holdsParentheses(TextArea1->toPlainText())) {
        resetClr();
    } else {
        QMessageBox box(this);
        box.setWindowModality(Qt::WindowModal);
        box.setText(txt::Titbits::kNoRef(lang()));
        box.setInformativeText(txt::Titbits::kNoRefExpl(lang()));
        box.addButton(QMessageBox::Ok);
        runBox(box);
    }
    RefBtn->setEnabled(false);
}

void editorWin::TextArea1_ContextMenu(const QPoint &position)
{
    if (TextArea1->document()->isEmpty())
        return;
    QMenu menu(this);
    QString selected = TextArea1->textCursor().selectedText();
    selected.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    QAction *copy = nullptr;
    if (!selected.isEmpty())
        copy = menu.addAction(txt::Titbits::kCopy(lang()));
    if (!m_groups.isEmpty()) {
        menu.addSeparator();
        QMenu *references = menu.addMenu(txt::Titbits::kOpenRefs(lang()));
        for (int i = 0; i < m_groups.size(); ++i)
            references->addAction(References::groupLabel(m_groups.at(i)))->setData(i);
    }
    if (menu.isEmpty())
        return;
    QAction *chosen = runMenu(menu, TextArea1->viewport()->mapToGlobal(position));
    if (!chosen)
        return;
    if (chosen == copy) {
        QGuiApplication::clipboard()->setText(selected);
        return;
    }
    const int group = chosen->data().toInt();
    if (group < 0 || group >= m_groups.size())
        return;
    QTextCursor cursor = TextArea1->textCursor();
    cursor.clearSelection();
    TextArea1->setTextCursor(cursor);
    Titbits::bringUpGroupRef(m_groups.at(group), this, TextArea1);
}

// Keys that move, delete or reach the clipboard work as in any field; a
// character is judged by the rule of terms. What reaches the field otherwise
// (a paste, an input method) is judged as it comes, by the same rule.
bool editorWin::TextField1_KeyDown(QKeyEvent *key)
{
    const WordSearch::KeyVerdict verdict = SearchField::verdict(WordSearch::EntryRule::Term, key);
    switch (verdict) {
    case WordSearch::KeyVerdict::RefusePunctuation:
    case WordSearch::KeyVerdict::RefuseScript:
        refuseInTerm(verdict);
        return true;
    case WordSearch::KeyVerdict::Confirm:
        // Return adds from three letters on; the plus button from two, so a
        // two-letter term is added only on purpose.
        if (m_kind == 2 && TextField1->text().size() > 2)
            alphaAddTheo_Action();
        return true;
    case WordSearch::KeyVerdict::Pass:
    case WordSearch::KeyVerdict::Type:
        break;
    }
    return false;
}

void editorWin::refuseInTerm(WordSearch::KeyVerdict verdict)
{
    const QString lang = this->lang();
    SearchField::refuse(TextField1, verdict == WordSearch::KeyVerdict::RefuseScript
                                        ? txt::mainWin::kLatinForbidden(lang)
                                        : txt::mainWin::kPunctuationForbidden(lang));
}

void editorWin::TextField1_TextChange()
{
    // A term is written in the field's own size, whatever size its last hint
    // took; emptied, the field shows its hint whole again.
    if (TextField1->text().isEmpty())
        SearchField::fitHint(TextField1);
    else
        SearchField::setSize(TextField1, termFieldSize);
    if (m_kind == 2)
        alphaAddTheo->setEnabled(TextField1->text().size() >= 2);
}

void editorWin::Event_EnableMenuItems()
{
    MenuBar1 &bar = MenuBar1::current();
    using enum MenuItem;
    bar.item(utilAlpha)->setEnabled(true);
    QAction *save = bar.item(fileSave);
    QString caption = txt::Titbits::kSave(lang());
    const qsizetype dots = caption.indexOf(QChar(0x2026));
    if (dots >= 0)
        caption.remove(dots, 1);
    save->setText(caption);
    save->setEnabled(mModified);
    // The editor is open: it is the one way to the user's entries.
    for (MenuItem item : {utilIntro, utilNotes, utilEditor})
        bar.item(item)->setEnabled(false);
}
