#include "speechmenus.h"

#include "speech/speaker.h"
#include "speech/speechtext.h"
#include "speech/voices.h"

#include "pagekit/textmarks.h"
#include "localization/catalogue.h"
#include "localization/language.h"
#include "controls/boxlists.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTextBlock>
#include <QTextEdit>

#include <algorithm>
#include <optional>

namespace {

// The selected text with plain line ends: the document ends its paragraphs
// and lines with separators of its own.
QString selectedText(const QTextCursor &cursor)
{
    QString text = cursor.selectedText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n')).replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

bool selectionInAncientVersion(const QTextEdit *area, const QTextCursor &selection)
{
    // The first selected character stands for the selection.
    QTextCursor first(area->document());
    first.setPosition(selection.selectionStart() + 1);
    return TextMarks::isAncientVersion(first.charFormat());
}

// The selection the start items read. A lone space selected stands for the
// six characters from its start (fewer at the end of the text), so that a
// click between two words still gives something to read.
QTextCursor selectionRead(const QTextEdit *area)
{
    QTextCursor cursor = area->textCursor();
    if (cursor.selectionEnd() - cursor.selectionStart() != 1 || selectedText(cursor) != QLatin1String(" "))
        return cursor;
    const int start = cursor.selectionStart();
    const int end = area->document()->characterCount() - 1;
    cursor.setPosition(start);
    cursor.setPosition(std::min(start + 6, end), QTextCursor::KeepAnchor);
    return cursor;
}

Speech::Selection selectionOf(const QTextEdit *area, const QTextCursor &cursor, SpeechPane pane)
{
    return {selectedText(cursor), pane == SpeechPane::Apparatus, selectionInAncientVersion(area, cursor)};
}

// What a context menu's start item reads: the selection as the menu showed it
// and the voice found for it then. A copy: the area may change while the menu
// is open, and the user chose what was selected.
struct ContextReading
{
    QString voice;
    Speech::Selection selection;
};

// The voice chosen for a script the menus read, or nothing: an installed one,
// or the choice as it stands while the engine waits for a daemon to answer.
QString readingVoice(Speech::Script script)
{
    if (script == Speech::Script::None || script == Speech::Script::Syriac)
        return QString();
    const QString voice = Speech::chosenVoice(script);
    return Speech::voiceMayRead(voice) ? voice : QString();
}

// The tag for a selection, or nothing when no installed voice reads it.
QString speechTagFor(const Speech::Selection &selection, Speech::Variant variant)
{
    const Speech::PreparedSpeech prepared = Speech::prepareSelection(selection, variant);
    const QString voice = readingVoice(prepared.script);
    return voice.isEmpty() ? QString() : Speech::makeSpeechTag(voice, prepared.text);
}

std::optional<ContextReading> contextReadingOf(const QAction *item)
{
    const QVariant data = item->data();
    if (data.metaType() != QMetaType::fromType<ContextReading>())
        return std::nullopt;
    return data.value<ContextReading>();
}

// Nothing is being read and the area has a selection: the Edit menu's start
// item has something to look at.
bool editMenuMayRead(const QTextEdit *area)
{
    return area && !Speaker::instance().isSpeaking() && area->textCursor().hasSelection();
}

// The box of a Start Reading that failed, over the window it was chosen in.
// One the engine reports comes in the middle of the engine's own work, so it
// is not waited for there.
void showStartFailure(QWidget *window, bool wait)
{
    QPointer<QMessageBox> box = new BoxLists::Box(QMessageBox::NoIcon,
                                                  txt::Titbits::kNoVoiceFound(Titbits::interfaceLanguage()),
                                                  QMessageBox::Ok, window);
    if (!wait) {
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
        return;
    }
    box->exec();
    delete box;
}

bool speakTag(const QString &tag, QWidget *window)
{
    const auto voiceAndText = Speech::splitSpeechTag(tag);
    if (!voiceAndText)
        return true; // nothing to read is not a failure
    return SpeechMenus::startReading(voiceAndText->first, voiceAndText->second, window);
}

} // namespace

bool SpeechMenus::loadContextual(QTextEdit *area, QMenu *menu, SpeechPane pane)
{
    const QString lang = Titbits::interfaceLanguage();
    if (Speaker::instance().isSpeaking()) {
        menu->addAction(txt::Titbits::kStopSpeech(lang));
        return true;
    }
    if (!area->textCursor().hasSelection())
        return true;
    // Only whether a voice reads it: a selection may be a whole book, and the
    // menu should open at once.
    widenLoneSpace(area);
    ContextReading reading{QString(), selectionOf(area, area->textCursor(), pane)};
    reading.voice = readingVoice(Speech::contextMenuScript(reading.selection));
    if (reading.voice.isEmpty())
        return false;
    QAction *start = menu->addAction(txt::Titbits::kStartSpeech(lang));
    start->setData(QVariant::fromValue(reading));
    return true;
}

bool SpeechMenus::loadSpeechMenus(QTextEdit *area)
{
    // Only whether a voice reads it: the menus are prepared at every key, and
    // the text is made into speech when it is asked for.
    return editMenuMayRead(area)
        && !readingVoice(Speech::editMenuScript(selectionOf(area, selectionRead(area), SpeechPane::Text))).isEmpty();
}

void SpeechMenus::widenLoneSpace(QTextEdit *area)
{
    if (!editMenuMayRead(area))
        return;
    const QTextCursor read = selectionRead(area);
    if (read != area->textCursor())
        area->setTextCursor(read);
}

bool SpeechMenus::isSpeechItem(const QAction *item)
{
    if (!item)
        return false;
    const QString text = item->text();
    return contextReadingOf(item)
        || text.compare(txt::Titbits::kStopSpeech(Titbits::interfaceLanguage()), Qt::CaseInsensitive) == 0
        || text.compare(txt::Titbits::kStopSpeech(QStringLiteral("bn")), Qt::CaseInsensitive) == 0;
}

bool SpeechMenus::doSpeech(const QAction *item)
{
    const QString text = item->text();
    if (text.compare(txt::Titbits::kStopSpeech(Titbits::interfaceLanguage()), Qt::CaseInsensitive) == 0
        || text.compare(txt::Titbits::kStopSpeech(QStringLiteral("bn")), Qt::CaseInsensitive) == 0) {
        Titbits::oleStopSpeaking();
        return true;
    }
    const std::optional<ContextReading> reading = contextReadingOf(item);
    if (!reading)
        return false;
    // Through the tag all the same: a text that holds its separator is not read.
    const QString spoken = Speech::prepareSelection(reading->selection, Speech::Variant::ContextMenu).text;
    const auto voiceAndText = Speech::splitSpeechTag(Speech::makeSpeechTag(reading->voice, spoken));
    if (!voiceAndText)
        return false;
    Titbits::oleStartSpeaking({voiceAndText->first, voiceAndText->second});
    return true;
}

bool SpeechMenus::_startSpeechMenu_Action(QTextEdit *area, QWidget *parent)
{
    // The voice may have gone since the menus were prepared.
    widenLoneSpace(area);
    const QString tag = editMenuMayRead(area)
        ? speechTagFor(selectionOf(area, area->textCursor(), SpeechPane::Text), Speech::Variant::EditMenu)
        : QString();
    if (!tag.isEmpty() && speakTag(tag, parent))
        return true;
    showStartFailure(parent, true);
    return false;
}

void SpeechMenus::showFailedStarts(QObject *owner)
{
    QObject::connect(&Speaker::instance(), &Speaker::startFailed, owner,
                     [](QObject *window) { showStartFailure(qobject_cast<QWidget *>(window), false); });
}

bool SpeechMenus::startReading(const QString &voice, const QString &text, QWidget *window)
{
    return Titbits::oleStartSpeaking({voice, text}, window);
}

void SpeechMenus::tellStartFailed(QWidget *window)
{
    showStartFailure(window, true);
}

bool SpeechMenus::_stopSpeechMenu_Action()
{
    Titbits::oleStopSpeaking();
    return true;
}

void SpeechMenus::prepareEditMenu(QAction *startItem, QAction *stopItem, QTextEdit *area)
{
    const bool speaking = Speaker::instance().isSpeaking();
    if (stopItem)
        stopItem->setEnabled(speaking);
    if (!startItem)
        return;
    startItem->setEnabled(loadSpeechMenus(area));
}
