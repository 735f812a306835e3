/*
 * Shows a compiled concordance as editable text, with type size steps, a switch for the blanks
 * after commas and saving to a text file. The constructor measures the menu bar first, because the
 * window size, the minimum size and the control positions build on it, and runs the open handlers
 * last. A text change clears pSaved, a completed write sets it, and the close path reads it to
 * decide whether to ask. The menu's save command ends in close(), so it passes the same closeEvent
 * as any other close. The dialogs are reached through replaceable function members.
 */
#include "concwin.h"

#include "concordance/concordancetext.h"
#include "fileio/atomicwrite.h"
#include "fileio/dialogfolder.h"
#include "localization/catalogue.h"
#include "localization/language.h"
#include "shell/endsignals.h"
#include "shell/filetypes.h"
#include "shell/menubar.h"
#include "settings/settings.h"
#include "shell/windowhelpers.h"
#include "typefaces/families.h"
#include "controls/boxlists.h"
#include "controls/filedialoglist.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>

namespace cw = txt::concWin;

namespace {

// Both heights leave out the menu bar; the constructor adds m_bar to them.
constexpr int designWidth = 600;
constexpr int designHeight = 400;
constexpr int leastWidth = 300;
constexpr int leastHeight = 64;

// The interface's texts of this window: Bangla only when the user chose it.
QString windowLanguage()
{
    return Titbits::banglaInterface ? QStringLiteral("bn") : QString();
}

} // namespace

// The file type's own name ("txttext") means nothing to the user: the dialog
// names it in the window's language.
QString concWin::textFilter()
{
    // Builds Qt's filter form, a name with blank-separated patterns in brackets: the extensions
    // "txt" and "text" would give "name (*.txt *.text)".
    QStringList patterns;
    for (const QString &extension : FileTypes1::txtText().extensionList())
        patterns << QStringLiteral("*.") + extension;
    return QStringLiteral("%1 (%2)").arg(cw::kTextFiles(windowLanguage()), patterns.join(QLatin1Char(' ')));
}

namespace {

QString defaultChooseSaveFile(QWidget *parent, const QString &folder, const QString &suggestedName)
{
    QFileDialog dialog(parent, QString(), folder, concWin::textFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(suggestedName);
    return FileDialogList::chosenFile(dialog);
}

int defaultAskSave(QWidget *parent)
{
    const QString lang = windowLanguage();
    BoxLists::Box box(QMessageBox::Question, cw::kSaveAsk(lang), QMessageBox::NoButton, parent);
    QPushButton *yes = box.addButton(txt::Titbits::kkSave(lang), QMessageBox::AcceptRole);
    QPushButton *no = box.addButton(txt::Titbits::kDontSave(lang), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(txt::Titbits::kCancel(lang), QMessageBox::RejectRole);
    // Return saves, while Escape counts as Cancel and so keeps the window open.
    box.setDefaultButton(yes);
    box.setEscapeButton(cancel);
    box.setWindowModality(Qt::WindowModal);
    box.exec();
    if (box.clickedButton() == yes)
        return QMessageBox::Yes;
    if (box.clickedButton() == no)
        return QMessageBox::No;
    // Anything but a click on the first two buttons counts as Cancel, so a dismissed question
    // never loses the text.
    return QMessageBox::Cancel;
}

void defaultReportFailure(QWidget *parent, const QString &message)
{
    BoxLists::warn(parent, message);
}

} // namespace

concWin::concWin()
    : chooseSaveFile(defaultChooseSaveFile)
    , askSave(defaultAskSave)
    , reportFailure(defaultReportFailure)
{
    // The window's design: the title, its size and the two controls.
    // The title marks a text not yet saved.
    setWindowTitle(cw::kConc() + QStringLiteral("[*]"));
    // The application's menu bar stands above the design.
    m_menuBar = MenuBar1::copyFor(this);
    m_bar = m_menuBar->sizeHint().height();
    // The window is still hidden, so Qt holds back the resize event until it is shown. That
    // matters because resizeEvent uses TextArea1, which does not exist yet.
    resize(designWidth, designHeight + m_bar);
    setMinimumSize(leastWidth, leastHeight + m_bar);
    TextArea1 = new QTextEdit(this);
    // Nothing on the window captions the text: a screen reader needs its name.
    TextArea1->setAccessibleName(cw::kOutputPane(windowLanguage()));
    // Pasted text arrives without formatting, which the plain text file could not hold.
    TextArea1->setAcceptRichText(false);
    // Tab moves on to the button instead of typing a tab character, so the keyboard can leave the
    // text.
    TextArea1->setTabChangesFocus(true);
    TextArea1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TextArea1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A right click opens nothing here: the text has no menu of its own.
    TextArea1->setContextMenuPolicy(Qt::NoContextMenu);
    // White paper and black letters are fixed here, whatever colours the system's appearance would
    // give.
    QPalette paper = TextArea1->palette();
    paper.setColor(QPalette::Base, Qt::white);
    paper.setColor(QPalette::Text, Qt::black);
    TextArea1->setPalette(paper);
    PushButton1 = new QPushButton(cw::kRemoveSpace(), this);
    PushButton1->setGeometry(10, 10 + m_bar, 207, 20);
    PushButton1->setAutoDefault(false);
    setTabOrder(TextArea1, PushButton1);
    connect(TextArea1, &QTextEdit::textChanged, this, &concWin::TextArea1_TextChange);
    connect(PushButton1, &QPushButton::clicked, this, &concWin::PushButton1_Action);

    m_bindings.bind(MenuItem::fileSave, [this] { return _fileSave_Action(); });
    m_bindings.bind(MenuItem::fontBigger, [this] { return _fontbigger_Action(); });
    m_bindings.bind(MenuItem::fontSmaller, [this] { return _fontSmaller_Action(); });
    TextArea1_Open();
    PushButton1_Open();
    Event_Open();
    // No resize event has come yet, so the first layout is done by hand.
    placeControls();
}

void concWin::placeControls()
{
    m_menuBar->setGeometry(0, 0, width(), m_bar);
    // Locked to all four sides, one pixel past the left, right and bottom edges.
    TextArea1->setGeometry(-1, 40 + m_bar, width() + 2, height() - 39 - m_bar);
}

void concWin::TextArea1_Open()
{
    QFont font = TextArea1->font();
    font.setFamily(Titbits::banglaFamily());
    font.setPixelSize(18);
    font.setBold(Titbits::textBold);
    TextArea1->setFont(font);
}

void concWin::PushButton1_Open()
{
    if (!Titbits::banglaInterface)
        return;
    PushButton1->setText(cw::kRemoveSpace(QStringLiteral("bn")));
    QFont font = PushButton1->font();
    font.setFamily(Titbits::banglaFamily());
    font.setPixelSize(18);
    font.setBold(true);
    PushButton1->setFont(font);
    // Four pixels taller for the larger Bangla letters and two pixels higher, so the middle stays
    // 20 pixels below the menu bar as with the plain button.
    PushButton1->setGeometry(10, 8 + m_bar, 207, 24);
}

void concWin::Event_Open()
{
    if (Titbits::banglaInterface)
        setWindowTitle(cw::kConc(QStringLiteral("bn")) + QStringLiteral("[*]"));
    // Kept bounds too small for the window (a first run keeps 0) give the design size.
    const int kept[] = {Titbits::concWinHeight, Titbits::concWinWidth};
    // Height and width are judged separately, so one bad value does not discard the other. The
    // height limit includes the menu bar, and the fallback is the size set by the constructor,
    // which must therefore have run resize and setMinimumSize before.
    const int h = kept[0] < minimumHeight() ? height() : kept[0];
    const int w = kept[1] < leastWidth ? width() : kept[1];
    setGeometry(Titbits::concWinLeft, Titbits::concWinTop, w, h);
    Titbits::resetBounds(this);
}

void concWin::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeControls();
}

void concWin::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The flag is refreshed only on a change of window state, after the base class has handled the
    // event.
    if (event->type() == QEvent::WindowStateChange)
        isMax = windowState().testFlag(Qt::WindowMaximized);
}

void concWin::setSpaceButtonEnabled(bool enabled)
{
    PushButton1->setEnabled(enabled);
}

void concWin::Event_EnableMenuItems()
{
    if (QAction *save = MenuBar1::current().item(MenuItem::fileSave))
        save->setEnabled(true);
}

void concWin::TextArea1_TextChange()
{
    pSaved = false;
    setWindowModified(true);
}

void concWin::PushButton1_Action()
{
    // The caption is the only record of which way the button works next. It is compared in both
    // languages, so a caption set in one is still recognised in the other; a further language
    // would have to be added here, or its caption would count as the insert state.
    const QString caption = PushButton1->text();
    const bool removing = caption == cw::kRemoveSpace() || caption == cw::kRemoveSpace(QStringLiteral("bn"));
    const QString text = TextArea1->toPlainText();
    if (removing) {
        PushButton1->setText(cw::kInsertSpace(windowLanguage()));
        // Replacing the whole text emits textChanged, so the result counts as unsaved, and it
        // resets Qt's undo history, so the switch cannot be undone from the keyboard.
        TextArea1->setPlainText(Concordance::removeSpaceAfterCommas(text));
    } else {
        PushButton1->setText(cw::kRemoveSpace(windowLanguage()));
        TextArea1->setPlainText(Concordance::insertSpaceAfterCommas(text));
    }
}

bool concWin::changeTextSize(int step)
{
    QFont font = TextArea1->font();
    // pixelSize() is -1 for a font sized in points; the point size then serves as the starting
    // number.
    const int size = font.pixelSize() > 0 ? font.pixelSize() : int(font.pointSizeF());
    // Keeps the size between 8 and 48 pixels: 47 may still grow to 48, where a further step up
    // only beeps, and 9 may shrink to 8, where a step down beeps.
    if ((step > 0 && size > 47) || (step < 0 && size < 9)) {
        QApplication::beep();
        return true;
    }
    font.setPixelSize(size + step);
    TextArea1->setFont(font);
    return true;
}

bool concWin::_fontbigger_Action() { return changeTextSize(1); }
bool concWin::_fontSmaller_Action() { return changeTextSize(-1); }

bool concWin::_fileSave_Action()
{
    SaveTheFile();
    return true;
}

bool concWin::writeTheFile()
{
    // An empty path means the user cancelled: nothing is written and pSaved stays as it was.
    const QString path = chooseSaveFile(this, FileIO::dialogFolder(), cw::kConc() + QStringLiteral(".txt"));
    if (path.isEmpty())
        return false;
    FileIO::WriteFailure failure;
    // The file holds the text exactly: UTF-8, no byte-order mark, nothing added.
    if (!FileIO::writeAtomically(path, TextArea1->toPlainText().toUtf8(), &failure)) {
        const QString lang = windowLanguage();
        reportFailure(this, cw::kSaveFailed(lang).arg(failure.message(path, lang)));
        return false;
    }
    // Set only after the write succeeded, since the close question relies on it; a failure returns
    // earlier and leaves the text marked as unsaved.
    pSaved = true;
    setWindowModified(false);
    return true;
}

void concWin::SaveTheFile()
{
    // By now pSaved is true, so this close does not ask again.
    if (writeTheFile())
        close();
}

// True refuses the close.
bool concWin::Event_CancelClose()
{
    // Ending on a signal, an output not saved yet is not kept.
    if (!pSaved && !Shell::endingOnSignal) {
        // pSaved starts out false, so the question also comes for a window whose text was never
        // touched.
        switch (askSave(this)) {
        case QMessageBox::Yes:
            // Saved, the close goes on; a cancelled or failed save keeps the window.
            if (!writeTheFile())
                return true;
            break;
        case QMessageBox::Cancel:
            return true;
        default:
            break;
        }
    }
    // Reached only when the close goes ahead, whether the text was saved, declined or dropped on a
    // signal; a refused close stores no bounds.
    keepBounds();
    return false;
}

void concWin::keepBounds()
{
    // geometry() leaves out the window frame and matches what setGeometry takes in Event_Open, so
    // the window does not drift by the frame's size from one opening to the next.
    const QRect bounds = geometry();
    Settings::set<PrefsField::concWinTop>(bounds.top());
    Settings::set<PrefsField::concWinLeft>(bounds.left());
    Settings::set<PrefsField::concWinHeight>(bounds.height());
    Settings::set<PrefsField::concWinWidth>(bounds.width());
}

void concWin::closeEvent(QCloseEvent *event)
{
    if (Event_CancelClose())
        event->ignore();
    else
        event->accept();
}
