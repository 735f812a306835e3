// The General pane: start-up options, the Hebrew form, the colours of searched
// words and the order of the Old Testament books.

#include "prefswin.h"
#include "prefschoices.h"
#include "prefsdress.h"

#include "controls/focusring.h"
#include "controls/orvelcocoa.h"
#include "localization/catalogue.h"
#include "pagekit/eventhook.h"
#include "pagekit/listbox.h"
#include "pagekit/screenreadernames.h"
#include "pagekit/settingsbinder.h"
#include "scripture/store/bookorder.h"
#include "scripture/store/booktables.h"
#include "settings/settings.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QColorDialog>
#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>

using namespace PrefsDress;

namespace {

// The sample lines of the colour rows and the word each colours; য় is the
// one code point U+09DF in both, so that the word is found in its line.
const QStringList &sampleLines()
{
    static const QStringList lines = QStringLiteral("এ হল প্রথম শব্দ*এ হল দ্বিতীয় শব্দ*এ হল তৃতীয় শব্দ*এ হল চতুর্থ শব্দ*এ হল পঞ্চম শব্দ")
                                         .split(QLatin1Char('*'));
    return lines;
}

const QStringList &ordinals()
{
    static const QStringList words = QStringLiteral("প্রথম*দ্বিতীয়*তৃতীয়*চতুর্থ*পঞ্চম").split(QLatin1Char('*'));
    return words;
}

constexpr int sortKeyRole = Qt::UserRole + 1;
constexpr int bookTagRole = Qt::UserRole + 2;

// The group labels: caption, place, text colour (0: the default) and group.
struct GroupLabel
{
    const char *name;
    const LocalizedConstant *caption;
    QPoint at;
    quint32 colour;
};
const GroupLabel groupLabelRows[] = {
    {"Label10", &txt::prefsWin::kPenta, {376, 94}, 0x329F3E},
    {"Label11", &txt::prefsWin::kHistory, {376, 111}, 0x11C8E9},
    {"Label12", &txt::prefsWin::kWisdom, {377, 128}, 0xFF76F8},
    {"Label13", &txt::prefsWin::kProphets, {377, 145}, 0xFF8000},
    {"Label14", &txt::prefsWin::kLaw, {377, 167}, 0x329F3E},
    {"Label15", &txt::prefsWin::kProphets, {377, 184}, 0x11C8E9},
    {"Label16", &txt::Titbits::kWritings, {377, 201}, 0xFF8000},
    {"Label17", &txt::prefsWin::kDeutero, {377, 218}, 0},
};

// The right edge of the pane's controls, where the book list ends.
constexpr int paneRight = 492 + 134;

// Where the Hebrew sample's letters begin, in the pane: the wider of its two
// forms, drawn against the label's right edge.
int hebrewSampleLeft(const QLabel *sample)
{
    const QFontMetrics metrics(sample->font());
    const int wider = std::max(metrics.horizontalAdvance(PrefsChoices::hebrewSample(false)),
                               metrics.horizontalAdvance(PrefsChoices::hebrewSample(true)));
    return sample->x() + sample->width() - wider;
}

// The room the English caption of the Hebrew box leaves before the sample.
int englishSampleGap(const QCheckBox *box, const QLabel *sample)
{
    QCheckBox english(txt::prefsWin::kHBscript(QStringLiteral("en")));
    english.setFont(QFont());
    return hebrewSampleLeft(sample) - (box->x() + english.sizeHint().width());
}

QColor defaultPicker(const QColor &start, QWidget *parent)
{
    return QColorDialog::getColor(start, parent, QString());
}

} // namespace

void prefsWin::makeGeneralPane(QWidget *pane)
{
    const bool inBangla = Titbits::banglaInUse();
    interfBox = make<QCheckBox>(pane, "interfBox", QRect(251, 16, 350, 20));
    setCaption(interfBox, txt::prefsWin::kAlwaysEn());
    paneBox = make<QCheckBox>(pane, "paneBox", QRect(251, 37, 350, 20));
    setCaption(paneBox, txt::prefsWin::kAlwaysZero());
    masoraBox = make<QCheckBox>(pane, "masoraBox", QRect(251, 58, 240, 20));
    setCaption(masoraBox, txt::prefsWin::kHBscript());
    Label44 = make<QLabel>(pane, "Label44", QRect(481, 58, 142, 20));
    Label44->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont hebrew = Label44->font();
    if (!Titbits::hebrewFontName.isEmpty())
        hebrew.setFamily(Titbits::hebrewFontName);
    hebrew.setPixelSize(14);
    hebrew.setBold(true);
    Label44->setFont(hebrew);
    Label1 = make<QLabel>(pane, "Label1", QRect(36, 399, 347, 20));
    Label1->setText(txt::prefsWin::kCustColors());
    if (inBangla) {
        bangla(interfBox, txt::prefsWin::kAlwaysEn, 17, false);
        bangla(paneBox, txt::prefsWin::kAlwaysZero, 17, true);
        bangla(masoraBox, txt::prefsWin::kHBscript, 17, true);
        bangla(Label1, txt::prefsWin::kCustColors, 17, true);
        moveBy(Label44, 0, -2);
        // The longer Bangla caption keeps as far from the Hebrew sample as
        // the English one does: its box ends there, and the caption takes
        // the size that fits it.
        const int gap = std::max(0, englishSampleGap(masoraBox, Label44));
        masoraBox->resize(std::min(masoraBox->width(), hebrewSampleLeft(Label44) - gap - masoraBox->x()),
                          masoraBox->height());
    }
    moveBy(Label1, 0, -1);
    SettingsBinder::bind<PrefsField::startWithEnglish>(interfBox);
    SettingsBinder::bind<PrefsField::startOnReferencePage>(paneBox);
    SettingsBinder::bind<PrefsField::hebrewUnpointed>(masoraBox);
    // The sample shows the form in force from the start.
    masoraBox_Action();
    connect(masoraBox, &QCheckBox::toggled, this, &prefsWin::masoraBox_Action);

    if (!pickColour)
        pickColour = defaultPicker;
    defClrs = {QColor(0x18DB25), QColor(0xFF0C10), QColor(0x321EEA), QColor(0xFF0CDA), QColor(0xFF700A)};
    for (int i = 0; i < 5; ++i) {
        const int top = 428 + 30 * i;
        QTextEdit *area = make<QTextEdit>(pane, "TextArea1", QRect(122, top, 120, i == 4 ? 22 : 30));
        TextArea1[i] = area;
        area->setReadOnly(true);
        area->setFrameShape(QFrame::NoFrame);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setLineWrapMode(QTextEdit::NoWrap);
        area->setTextInteractionFlags(Qt::NoTextInteraction);
        area->viewport()->setCursor(Qt::PointingHandCursor);
        area->document()->setDocumentMargin(2);
        QPalette white = area->palette();
        white.setColor(QPalette::Base, Qt::white);
        white.setColor(QPalette::Text, Qt::black);
        area->setPalette(white);
        QFont font(Titbits::banglaFamily());
        font.setPixelSize(18);
        font.setBold(true);
        area->setFont(font);
        area->setPlainText(sampleLines().at(i));
        area->setAlignment(Qt::AlignCenter);
        fitWidth(area, sampleLines().at(i), area->width() - 8);
        area->setAccessibleName(sampleLines().at(i));
        if (i == 0 || inBangla)
            area->setToolTip(txt::prefsWin::kClickChange(inBangla ? QStringLiteral("bn") : QString()));
        // The sample is the only way to a colour: the keyboard reaches it, a
        // ring shows it has the focus, and Space opens the picker as a click does.
        area->setFocusPolicy(Qt::StrongFocus);
        FocusRing::attach(area);
        EventHook::on(area, QEvent::KeyPress, [this, i](QEvent *event) {
            const auto *key = static_cast<QKeyEvent *>(event);
            const bool press = key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            if (!press || key->modifiers() & ~Qt::KeypadModifier)
                return false;
            if (!key->isAutoRepeat())
                TextArea1_MouseUp(i);
            return true;
        });
        EventHook::on(area->viewport(), QEvent::MouseButtonPress, [](QEvent *) { return true; });
        EventHook::on(area->viewport(), QEvent::MouseButtonRelease, [this, i](QEvent *) {
            TextArea1_MouseUp(i);
            return true;
        });

        QPushButton *reset = make<QPushButton>(pane, "clrBtn", QRect(252, top + 1, 80, 20));
        clrBtn[i] = reset;
        small(reset);
        reset->setAutoDefault(false);
        setCaption(reset, txt::prefsWin::kResetDef());
        reset->setToolTip(txt::prefsWin::kResetExpl());
        if (inBangla) {
            bangla(reset, txt::Titbits::kDefault, 17, true);
            reset->setToolTip(txt::prefsWin::kClickChange(QStringLiteral("bn")));
            reset->resize(reset->width() + 25, reset->height() + 1);
            // Nothing stands to the right of the button in its row: it
            // grows there for its caption at its size, as far as the pane's
            // controls reach, rather than write it small.
            const int wanted = std::min(reset->sizeHint().width(), paneRight - reset->x());
            reset->resize(std::max(reset->width(), wanted), reset->height());
        }
        connect(reset, &QPushButton::clicked, this, [this, i] { clrBtn_Action(i); });
        DoColor(i);
        enableBtns(i);
    }
    makeBookOrder(pane);
}

void prefsWin::masoraBox_Action()
{
    Label44->setText(PrefsChoices::hebrewSample(masoraBox->isChecked()));
}

void prefsWin::TextArea1_MouseUp(int i)
{
    const QColor chosen = pickColour(QColor(mainWinState().mColors[i]), this);
    if (!chosen.isValid())
        return;
    auto colours = mainWinState().mColors;
    colours[i] = chosen.rgb() & 0xFFFFFF;
    Settings::set<PrefsField::mColors>(colours);
}

void prefsWin::clrBtn_Action(int i)
{
    auto colours = mainWinState().mColors;
    colours[i] = defClrs[i].rgb() & 0xFFFFFF;
    Settings::set<PrefsField::mColors>(colours);
}

// Only the ordinal word takes the colour; the word page hears of the change
// from the settings owner and colours its result again.
void prefsWin::DoColor(int i)
{
    QTextEdit *area = TextArea1[i];
    const QString word = ordinals().at(i);
    const qsizetype start = area->toPlainText().indexOf(word);
    if (start < 0)
        return;
    QTextCursor cursor(area->document());
    cursor.setPosition(int(start));
    cursor.setPosition(int(start + word.size()), QTextCursor::KeepAnchor);
    QTextCharFormat colour;
    colour.setForeground(QColor(mainWinState().mColors[i]));
    cursor.mergeCharFormat(colour);
}

void prefsWin::enableBtns(int i)
{
    clrBtn[i]->setEnabled(QColor(mainWinState().mColors[i]) != defClrs[i]);
}

// --- The Old Testament book order

void prefsWin::makeBookOrder(QWidget *pane)
{
    const bool inBangla = Titbits::banglaInUse();
    Label9 = make<QLabel>(pane, "Label9", QRect(38, 93, 207, 20));
    Label9->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label9->setText(txt::prefsWin::kBookOrder());
    RadioButton1[0] = make<QRadioButton>(pane, "RadioButton1", QRect(252, 94, 111, 20));
    setCaption(RadioButton1[0], txt::prefsWin::kConventional());
    RadioButton1[1] = make<QRadioButton>(pane, "RadioButton1", QRect(252, 167, 111, 20));
    setCaption(RadioButton1[1], txt::prefsWin::kHB());
    Label18 = make<QLabel>(pane, "Label18", QRect(56, 171, 186, 221));
    small(Label18);
    Label18->setWordWrap(true);
    Label18->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label18->setText(txt::prefsWin::kHBexpl());
    if (inBangla) {
        bangla(Label9, txt::prefsWin::kBookOrder, 17, true);
        bangla(RadioButton1[0], txt::prefsWin::kConventional, 17, true);
        bangla(RadioButton1[1], txt::prefsWin::kHB, 17, true);
        bangla(Label18, txt::prefsWin::kHBexpl, 15, true);
        moveBy(Label18, 0, -4);
    }
    fitLines(Label18);
    moveBy(Label9, 0, -1);

    for (int k = 0; k < 8; ++k) {
        const GroupLabel &row = groupLabelRows[k];
        QLabel *label = make<QLabel>(pane, row.name, QRect(row.at, QSize(110, 20)));
        groupLabels[k] = label;
        small(label, k < 7);
        label->setText((*row.caption)());
        if (inBangla) {
            bangla(label, *row.caption, 15, true);
            moveBy(label, 0, -2);
        }
        if (row.colour) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, QColor(row.colour));
            label->setPalette(palette);
        }
        EventHook::on(label, QEvent::MouseButtonPress, [this, k](QEvent *) { return groupLabel_MouseDown(k); });
        EventHook::on(label, QEvent::MouseButtonRelease, [this, k](QEvent *event) {
            groupLabel_MouseUp(k, static_cast<QMouseEvent *>(event)->position().toPoint());
            return true;
        });
    }

    Listbox1 = make<ListBox>(pane, "Listbox1", QRect(492, 93, 134, 300));
    Listbox1->setAccessibleName(ScreenReaderNames::spoken(Label9->text()));
    Listbox1->setFrameShape(QFrame::NoFrame);
    Listbox1->setHeaderHidden(true);
    Listbox1->setColumnCount(1);
    Listbox1->setSelectionMode(QAbstractItemView::SingleSelection);
    Listbox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    if (inBangla) {
        QFont font(Titbits::banglaFamily());
        font.setPixelSize(18);
        Listbox1->setFont(font);
        Listbox1->setDefaultRowHeight(20);
    }
    Listbox1->CompareRows = [this](int row1, int row2, int, int &result) {
        const auto key = [this](int row) { return Listbox1->topLevelItem(row)->data(0, sortKeyRole).toInt(); };
        const int difference = key(row1) - key(row2);
        result = difference < 0 ? -1 : (difference > 0 ? 1 : 0);
        return true;
    };
    // The bands are light in either appearance, so the rows keep dark text.
    Listbox1->CellBackgroundPaint = [](QPainter &g, int row, int, const QRect &cell) {
        g.fillRect(cell, QColor(PrefsChoices::bookBand(row, Titbits::sortByBookOrder)));
        return false;
    };
    const QStringList names = txt::mainWin::OTonly(Titbits::interfaceLanguage()).split(QLatin1Char('*'));
    for (int i = 0; i < names.size() && i < PrefsChoices::otBooks; ++i) {
        QTreeWidgetItem *row = Listbox1->AddRow(names.at(i));
        row->setData(0, bookTagRole, i < Titbits::banglaBooksTags.size() ? Titbits::banglaBooksTags.at(i) : QString());
        row->setForeground(0, QColor(Qt::black));
    }
    setSortTagsBox();
    Label18->setVisible(Titbits::sortByBookOrder);
    SettingsBinder::bindRadioSet({RadioButton1[0], RadioButton1[1]},
                                 SettingsBinder::access<PrefsField::sortByBookOrder>());
}

void prefsWin::setSortTagsBox()
{
    const bool hebrew = Titbits::sortByBookOrder;
    for (int r = 0; r < Listbox1->topLevelItemCount(); ++r) {
        QTreeWidgetItem *row = Listbox1->topLevelItem(r);
        row->setData(0, sortKeyRole, BookOrder::keyOf(row->data(0, bookTagRole).toString(), hebrew).toInt());
    }
    Listbox1->sortItems(0, Qt::AscendingOrder);
    Listbox1->viewport()->update();
}

// The main window's lists hear of the order from the settings owner and
// re-sort themselves; here only the pane follows.
void prefsWin::RadioButton1_Action()
{
    setSortTagsBox();
    Listbox1->scrollToTop();
    Titbits::setScrollPos(Listbox1);
    Label18->setVisible(Titbits::sortByBookOrder);
}

bool prefsWin::groupLabel_MouseDown(int k) const
{
    // Only the labels of the order chosen answer a click.
    const bool hebrewLabel = k >= 4;
    return hebrewLabel == bool(Titbits::sortByBookOrder);
}

void prefsWin::groupLabel_MouseUp(int k, QPoint at)
{
    const QLabel *label = groupLabels[k];
    if (!groupLabel_MouseDown(k) || at.x() <= 0 || at.y() <= 0 || at.x() >= label->width() || at.y() >= label->height())
        return;
    QTreeWidgetItem *first = Listbox1->topLevelItem(PrefsChoices::groupFirstRow(k % 4, k >= 4));
    if (first)
        Listbox1->scrollToItem(first, QAbstractItemView::PositionAtTop);
}

void prefsWin::settingChanged(PrefsField field)
{
    switch (field) {
    case PrefsField::sortByBookOrder:
        RadioButton1_Action();
        break;
    case PrefsField::mColors:
        for (int i = 0; i < 5; ++i) {
            DoColor(i);
            enableBtns(i);
        }
        break;
    case PrefsField::mVoices:
        setVoiceLabels();
        break;
    default:
        break;
    }
}
