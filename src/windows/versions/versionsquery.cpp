// The query field of the versions window's Search page: the hint naming the
// keyboard layout of the chosen text's script, and the keys that search.

#include "versionswin.h"

#include "controls/fieldbuttons.h"
#include "localization/catalogue.h"
#include "localization/language.h"
#include "pagekit/eventhook.h"
#include "pagekit/pagecontrols.h"
#include "pagekit/searchfield.h"
#include "settings/settings.h"
#include "typefaces/families.h"
#include "versions/versionsearch.h"
#include "windowkit/windowroles.h"

#include <QApplication>
#include <QKeyEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace vw = txt::versionsWin;

namespace {

// The query's sizes: typed, and the hint of the empty field.
constexpr int typedSize = 16;
constexpr int emptyLatinSize = 15;
constexpr int emptyBanglaSize = 16;

} // namespace

QString versionsWin::keyboardHint(int textId)
{
    const QString l = Titbits::interfaceLanguage();
    QString layout;
    switch (textId) {
    case 1:
    case 2: layout = vw::kGreekLayout(l); break;
    case 7: layout = vw::kRoman(l); break;
    case 8: layout = vw::kSyriacLayout(l); break;
    default: layout = vw::kHebrewLayout(l); break;
    }
    return vw::kKeyboard(l) + layout + vw::kKeyboardTwo(l);
}

void versionsWin::setWarning(int textId)
{
    m_queryHint = keyboardHint(textId);
    // Qt shows the hint in a focused field too, so the focus stays where it is.
    findField_TextChange();
}

void versionsWin::findField_TextChange()
{
    SearchField::showEmpty(findField, Canvas5, m_queryHint);
    const bool empty = findField->text().isEmpty();
    if (Canvas5->showX == empty) {
        Canvas5->showX = !empty;
        Canvas5->update();
    }
    if (empty)
        showEmptyLook();
}

void versionsWin::showEmptyLook()
{
    // The hint in the interface's face, smaller than the query; typed text
    // keeps the face, the script's letters coming from the font fallback.
    QFont font = findField->font();
    font.setFamily(bangla() ? Titbits::banglaFamily() : QApplication::font().family());
    font.setPixelSize(bangla() ? emptyBanglaSize : emptyLatinSize);
    if (findField->font() != font)
        findField->setFont(font);
    SearchField::fitHint(findField);
}

void versionsWin::refuseInQuery()
{
    SearchField::refuse(findField, m_queryHint);
}

void versionsWin::findField_Typed()
{
    if (!findField->text().isEmpty())
        SearchField::setSize(findField, typedSize);
}

namespace {

// A key that would type a character the chosen text's script lacks; the
// moving, editing and clipboard keys, the shortcuts and the control
// characters never are.
bool refusedQueryKey(const QKeyEvent *key, int textId)
{
    const QString text = key->text();
    if (text.isEmpty() || !text.front().isPrint() || PageControls::isNavigationOrEditingKey(key)
        || (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
        return false;
    return VersionSearch::filteredQuery(text, textId).isEmpty();
}

} // namespace

void versionsWin::findField_Open()
{
    connect(findField, &QLineEdit::textChanged, this, &versionsWin::findField_TextChange);
    // Only the chosen text's script goes in, however it comes. A refused key,
    // and a paste or an input method's text of which the script keeps only
    // blanks and punctuation, leave the query as it was and are told alike:
    // the keyboard hint and the focus taken away, as the Bangla fields tell
    // theirs.
    SearchField::filterIncoming(
        findField, SearchField::Changes::UserEdits,
        [this](QStringView text) { return VersionSearch::filteredQuery(text, versionPop->currentIndex()); },
        [this](const QString &) { refuseInQuery(); });
    EventHook::on(findField, QEvent::KeyPress, [this](QEvent *event) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (refusedQueryKey(key, versionPop->currentIndex())) {
            refuseInQuery();
            return true;
        }
        if (key->key() != Qt::Key_PageUp || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        findField_Enter();
        return true;
    });
}

void versionsWin::SyriacPop2_Change(int row)
{
    Settings::set<PrefsField::syriacScript>(row);
    // The Peshitta's query, results and word list take the script chosen; an
    // empty field keeps its hint's face.
    if (versionPop->currentIndex() == 8) {
        const QString family = row == 0 ? Titbits::syriacWesternFontName : Titbits::syriacFontName;
        for (QWidget *shown : {static_cast<QWidget *>(findField), static_cast<QWidget *>(TextArea1)}) {
            if (shown == findField && findField->text().isEmpty())
                continue;
            QFont font = shown->font();
            font.setFamily(family);
            shown->setFont(font);
        }
        if (auto *inserter = dynamic_cast<AncientInserterWindow *>(AncientInserterWindow::lastOpen()))
            inserter->initMe();
    }
    if (syrianEntered && SyriacPop->currentIndex() != row)
        SyriacPop->setCurrentIndex(row);
}
