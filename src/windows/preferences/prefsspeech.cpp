// The Speech pane: a voice per script, a test of each, the list of voices
// read again, references left unread, and an example picture.

#include "prefswin.h"
#include "prefschoices.h"
#include "prefsdress.h"

#include "controls/projectpicture.h"
#include "localization/catalogue.h"
#include "pagekit/settingsbinder.h"
#include "settings/settings.h"
#include "speech/speaker.h"
#include "speech/voices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using namespace PrefsDress;

namespace {

// The language names of the rows, Hebrew to Bangla.
const LocalizedConstant *const rowNames[PrefsChoices::voiceRows] = {
    &txt::Titbits::kHebrewLan, &txt::Titbits::kGreekLan, &txt::Titbits::kLatinLan, &txt::Titbits::kSyrianLan,
    &txt::prefsWin::kBanglaLan};

// The voice chosen for a row's script; the Syriac row has none of its own.
QString storedVoice(int row)
{
    // Read afresh at each call, so a test or a refill uses the voice in force at that moment. A
    // row outside 0 to 4 gives an empty string.
    switch (row) {
    case 0: return Titbits::voiceHebrew;
    case 1: return Titbits::voiceGreek;
    case 2: return Titbits::voiceLatin;
    case 3: return Titbits::voiceSyriac;
    case 4: return Titbits::voiceBangla;
    default: return {};
    }
}

} // namespace

// Called once by the constructor, before orderTabs, which needs these controls to exist. The
// pop-ups stay empty here; setVoiceLabels fills them later and decides which rows can be used.
void prefsWin::makeSpeechPane(QWidget *pane)
{
    const bool inBangla = Titbits::banglaInUse();
    Label25 = make<QLabel>(pane, "Label25", QRect(19, 16, 621, 57));
    Label25->setWordWrap(true);
    Label25->setText(txt::prefsWin::kSpeechLabel());
    Label26 = make<QLabel>(pane, "Label26", QRect(19, 67, 529, 20));
    Label26->setText(txt::prefsWin::kVoiceRefresh());
    PushButton3 = make<QPushButton>(pane, "PushButton3", QRect(537, 68, 100, 20));
    small(PushButton3);
    setCaption(PushButton3, txt::prefsWin::kVoiceUpdate());
    speechNmbBox = make<QCheckBox>(pane, "speechNmbBox", QRect(227, 101, 242, 20));
    setCaption(speechNmbBox, txt::prefsWin::kNoNmb());
    speechNmbBox->setToolTip(txt::prefsWin::kNoNmbExpl());
    Label30 = make<QLabel>(pane, "Label30", QRect(19, 273, 620, 159));
    small(Label30);
    Label30->setWordWrap(true);
    Label30->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label30->setText(txt::prefsWin::kVoiceExpl());
    Label33 = make<QLabel>(pane, "Label33", QRect(107, 132, 55, 20));
    Label33->setText(txt::prefsWin::kVoices());
    PageControls::setBold(Label33, true);

    constexpr int labelLefts[] = {166, 166, 166, 166, 87};
    constexpr int labelWidths[] = {55, 55, 55, 55, 134};
    const char *const labelNames[] = {"Label19", "Label20", "Label21", "Label34", "Label28"};
    for (int i = 0; i < PrefsChoices::voiceRows; ++i) {
        // Rows are laid out 21 pixels apart and spread by 4 more per row further down. Row 4
        // starts at 132 + 84 = 216, and its label ends at 232.
        const int top = 132 + 21 * i;
        QLabel *label = make<QLabel>(pane, labelNames[i], QRect(labelLefts[i], top, labelWidths[i], 20));
        rowLabels[i] = label;
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QComboBox *pop = make<QComboBox>(pane, "VoicePop", QRect(229, top + 1, 203, 20));
        VoicePop[i] = pop;
        QPushButton *test = make<QPushButton>(pane, "speechTestBtn", QRect(440, top, 80, 20));
        speechTestBtn[i] = test;
        small(test);
        setCaption(test, txt::prefsWin::kTest());
        // No voice is known to the row yet; setVoiceLabels enables the button once the row has one
        // to offer.
        test->setEnabled(false);
        if (inBangla) {
            bangla(label, *rowNames[i], 18, true);
            moveBy(label, 0, -1);
            bangla(test, txt::prefsWin::kTest, 17, true);
            test->resize(test->width() + 25, test->height());
        }
        // Set after the Bangla dressing, so that the text from rowLabel is the one that stays in
        // either language.
        label->setText(PrefsChoices::rowLabel((*rowNames[i])(Titbits::interfaceLanguage())));
        // The pop-up has no caption of its own, so a screen reader is given the row's language,
        // without the spaces around it.
        pop->setAccessibleName(label->text().trimmed());
        // The rows stand 25 pixels apart once open.
        moveBy(label, 0, 4 * i);
        // The pop-up began one pixel below the row's top and the button level with it; after these
        // moves both stand one pixel above, at 231 for row 4.
        moveBy(pop, 0, -2 + 4 * i);
        test->resize(test->width(), test->height() + 1);
        moveBy(test, 0, -1 + 4 * i);
        // This signal also comes when code changes the row, not just the user, which is why
        // VoicePop_Change has to look at addingVoices.
        connect(pop, &QComboBox::currentIndexChanged, this, [this, i] { VoicePop_Change(i); });
        connect(test, &QPushButton::clicked, this, [this, i] { speechTestBtn_Action(i); });
    }
    VoicePop[PrefsChoices::syriacRow]->setEnabled(false);

    if (inBangla) {
        bangla(Label25, txt::prefsWin::kSpeechLabel, 16, true);
        moveBy(Label25, 0, -3);
        bangla(Label26, txt::prefsWin::kVoiceRefresh, 16, true);
        moveBy(Label26, 0, 6);
        bangla(Label30, txt::prefsWin::kVoiceExpl, 16, true);
        Label30->resize(Label30->width(), Label30->height() + 40);
        moveBy(Label30, 0, 7);
        bangla(Label33, txt::prefsWin::kVoices, 20, true);
        bangla(PushButton3, txt::prefsWin::kVoiceUpdate, 15, true);
        moveBy(PushButton3, 0, 4);
        bangla(speechNmbBox, txt::prefsWin::kNoNmb, 17, true);
        speechNmbBox->setToolTip(txt::prefsWin::kNoNmbExpl(QStringLiteral("bn")));
        moveBy(speechNmbBox, 0, 3);
    } else {
        moveBy(PushButton3, 0, -3);
        if (Titbits::systemIsItalian)
            Label30->resize(Label30->width(), Label30->height() + 6);
    }
    // Done after both branches, which may still change the text, font or size of these labels.
    for (QLabel *label : {Label25, Label30})
        fitLines(label);

    // The example picture keeps its right edge whatever its width.
    Canvas2 = make<QLabel>(pane, "Canvas2", QRect(216, 437, 433, 64));
    QString picture = Titbits::systemIsItalian ? QStringLiteral("speechExampleItPctWin") : QStringLiteral("speechExamplePctWin");
    if (inBangla) {
        // The Bangla explanation above has grown by 40 pixels, so the picture drops from 437 to
        // 477 to make room for it.
        moveBy(Canvas2, 0, 40);
        picture = QStringLiteral("speechExampleBnPctWin");
    }
    const ProjectPicture example = ProjectPicture::named(picture);
    if (!example.isNull()) {
        Canvas2->setPixmap(example.pixmap(devicePixelRatioF()));
        // Taken before the geometry changes: 216 + 433 = 649, so a picture 400 wide would start at
        // 249. With no picture found, the label keeps its first place and stays blank.
        const int right = Canvas2->x() + Canvas2->width();
        Canvas2->setGeometry(right - example.width(), Canvas2->y(), example.width(), 64);
    }

    SettingsBinder::bind<PrefsField::speechNoNumbers>(speechNmbBox);
    connect(PushButton3, &QPushButton::clicked, this, &prefsWin::PushButton3_Action);
}

// Filling the pop-ups chooses rows, which is no choice of the user's: the
// stored voices stay as they are.
void prefsWin::setVoiceLabels()
{
    const QString noVoice = txt::prefsWin::kNoVoice(Titbits::interfaceLanguage());
    // Must be set before the first clear(). Clearing, adding the first item and setting the index
    // can each emit currentIndexChanged, and without the flag VoicePop_Change would store a row
    // the user never picked.
    addingVoices = true;
    const auto choices = PrefsChoices::voiceChoices(Titbits::mVoices);
    for (int i = 0; i < PrefsChoices::voiceRows; ++i) {
        QComboBox *pop = VoicePop[i];
        pop->clear();
        // The Syriac row is never offered, whatever voices are installed. Another row is offered
        // when it has at least one voice.
        const bool offered = i != PrefsChoices::syriacRow && !choices[i].isEmpty();
        pop->setEnabled(offered);
        speechTestBtn[i]->setEnabled(offered);
        if (!offered) {
            // This item carries no data and stands in a disabled pop-up, so it only informs and
            // cannot be chosen as a voice.
            pop->addItem(noVoice);
            pop->setCurrentIndex(0);
            continue;
        }
        // The name is what the user sees; the description travels as item data and is what
        // VoicePop_Change stores.
        for (const PrefsChoices::VoiceChoice &choice : choices[i])
            pop->addItem(choice.name, choice.description);
        // Needed even for the first row's sake: adding items to an empty pop-up has already made
        // row 0 current, whether or not it is the stored voice.
        pop->setCurrentIndex(PrefsChoices::storedChoice(choices[i], storedVoice(i)));
    }
    addingVoices = false;
}

void prefsWin::VoicePop_Change(int i)
{
    QComboBox *pop = VoicePop[i];
    // A pop-up showing no row (its voice is not installed) keeps the stored one.
    if (addingVoices || pop->currentIndex() < 0)
        return;
    const QString voice = pop->currentData().toString();
    // Row 3, Syriac, has no case and falls to the default, so nothing is stored for it.
    switch (i) {
    case 0: Settings::set<PrefsField::voiceHebrew>(voice); break;
    case 1: Settings::set<PrefsField::voiceGreek>(voice); break;
    case 2: Settings::set<PrefsField::voiceLatin>(voice); break;
    case 4: Settings::set<PrefsField::voiceBangla>(voice); break;
    default: break;
    }
}

void prefsWin::speechTestBtn_Action(int i)
{
    // The voice comes from the settings, not from the pop-up. A choice made by the user is already
    // there, since VoicePop_Change stores it at once.
    Titbits::oleStartSpeaking({storedVoice(i), PrefsChoices::voiceSample(i, Titbits::speechNoNumbers)});
    show();
    raise();
}

void prefsWin::PushButton3_Action()
{
    // Emptied first, so that a voice removed from the system since the last reading cannot linger
    // in the list.
    Titbits::mVoices.clear();
    Titbits::loadVoices();
    // The list was changed in place and not through Settings::set, so its change has to be
    // announced here, after loading, when listeners can read the new voices.
    Settings::instance().announce(PrefsField::mVoices);
    // Last, because the rows are built from the list just loaded. The stored voices are not
    // touched, and each offered row looks up its own again.
    setVoiceLabels();
}
