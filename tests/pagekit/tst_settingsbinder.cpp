#include "pagekit/settingsbinder.h"
#include "settings/settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

#include <memory>

namespace {

enum class Kind { CheckBox, ComboBox, Radios };

PrefsField fieldOf(Kind kind)
{
    switch (kind) {
    case Kind::CheckBox: return PrefsField::extraTheo;
    case Kind::ComboBox: return PrefsField::concBeforeMenuIndex;
    case Kind::Radios: break;
    }
    return PrefsField::otherVal;
}

// One control of each kind, bound to a field of its kind, with a page's own
// handler on the control's change signal that counts its runs and notes the
// setting it found in force when it ran.
struct BoundControl
{
    QWidget page;
    QCheckBox *box = nullptr;
    QComboBox *combo = nullptr;
    QList<QRadioButton *> radios;
    PrefsField field{};
    int handlerRuns = 0;
    int settingSeenByHandler = -1;

    explicit BoundControl(Kind kind)
        : field(fieldOf(kind))
    {
        switch (kind) {
        case Kind::CheckBox:
            box = new QCheckBox(&page);
            SettingsBinder::bind<PrefsField::extraTheo>(box);
            QObject::connect(box, &QCheckBox::toggled, &page, [this] { heard(); });
            break;
        case Kind::ComboBox:
            combo = new QComboBox(&page);
            combo->addItems({"1", "2", "3", "4", "5", "6"});
            SettingsBinder::bind<PrefsField::concBeforeMenuIndex>(combo);
            QObject::connect(combo, &QComboBox::currentIndexChanged, &page, [this] { heard(); });
            break;
        case Kind::Radios:
            for (int i = 0; i < 6; ++i)
                radios.append(new QRadioButton(&page));
            SettingsBinder::bindRadios<PrefsField::otherVal>(radios);
            for (QRadioButton *button : std::as_const(radios)) {
                QObject::connect(button, &QRadioButton::toggled, &page, [this](bool on) {
                    if (on)
                        heard();
                });
            }
            break;
        }
    }

    int live() const
    {
        switch (field) {
        case PrefsField::extraTheo: return mainWinState().extraTheo;
        case PrefsField::concBeforeMenuIndex: return mainWinState().concBeforeMenuIndex;
        default: return mainWinState().otherVal;
        }
    }

    // What the control shows, as the setting's number.
    int shown() const
    {
        if (box)
            return box->isChecked() ? 1 : 0;
        if (combo)
            return combo->currentIndex();
        for (int i = 0; i < radios.size(); ++i) {
            if (radios.at(i)->isChecked())
                return i;
        }
        return -1;
    }

    // A change of the control: a click, or another row of the pop-up.
    void choose(int value)
    {
        if (box) {
            if (box->isChecked() != (value != 0))
                box->click();
        } else if (combo) {
            combo->setCurrentIndex(value);
        } else {
            radios.at(value)->click();
        }
    }

    void heard()
    {
        ++handlerRuns;
        settingSeenByHandler = live();
    }
};

void setElsewhere(PrefsField field, int value)
{
    switch (field) {
    case PrefsField::extraTheo: Settings::set<PrefsField::extraTheo>(value != 0); break;
    case PrefsField::concBeforeMenuIndex: Settings::set<PrefsField::concBeforeMenuIndex>(value); break;
    default: Settings::set<PrefsField::otherVal>(value); break;
    }
}

int announcementsOf(const QSignalSpy &spy, PrefsField field)
{
    int count = 0;
    for (const QList<QVariant> &signal : spy)
        count += signal.at(0).value<PrefsField>() == field ? 1 : 0;
    return count;
}

} // namespace

class TestSettingsBinder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { applyPrefs(PrefsRecord{}); }

    void showsTheLiveValueWhenBound_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("value");
        QTest::newRow("check box ticked") << Kind::CheckBox << 1;
        QTest::newRow("check box unticked") << Kind::CheckBox << 0;
        QTest::newRow("pop-up") << Kind::ComboBox << 4;
        QTest::newRow("pop-up, first row") << Kind::ComboBox << 0;
        QTest::newRow("radio set") << Kind::Radios << 3;
        QTest::newRow("radio set, last button") << Kind::Radios << 5;
    }

    void showsTheLiveValueWhenBound()
    {
        QFETCH(Kind, kind);
        QFETCH(int, value);
        setElsewhere(fieldOf(kind), value);
        QSignalSpy spy(&Settings::instance(), &Settings::changed);
        BoundControl control(kind);
        QCOMPARE(control.shown(), value);
        // Binding reads; it writes nothing and announces nothing.
        QCOMPARE(control.live(), value);
        QCOMPARE(spy.size(), 0);
    }

    // Whichever side changes, the control and the setting agree, the change
    // is announced once and the page's handler runs once. A change of the
    // control is written before the handler runs, so the handler finds it in
    // force; the same value again changes nothing.
    void changeReachesBothSides_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("other");
        QTest::addColumn<bool>("fromControl");
        const struct { const char *name; Kind kind; int first; int other; } rows[] = {
            {"check box", Kind::CheckBox, 0, 1},
            {"check box unticked", Kind::CheckBox, 1, 0},
            {"pop-up", Kind::ComboBox, 4, 2},
            {"pop-up to last row", Kind::ComboBox, 0, 5},
            {"radio set", Kind::Radios, 3, 1},
            {"radio set to last button", Kind::Radios, 0, 5},
        };
        for (const auto &row : rows) {
            QTest::addRow("%s, by the control", row.name) << row.kind << row.first << row.other << true;
            QTest::addRow("%s, elsewhere", row.name) << row.kind << row.first << row.other << false;
        }
    }

    void changeReachesBothSides()
    {
        QFETCH(Kind, kind);
        QFETCH(int, first);
        QFETCH(int, other);
        QFETCH(bool, fromControl);
        BoundControl control(kind);
        setElsewhere(control.field, first);
        control.handlerRuns = 0;
        QSignalSpy spy(&Settings::instance(), &Settings::changed);
        for (int again = 0; again < 2; ++again) {
            if (fromControl)
                control.choose(other);
            else
                setElsewhere(control.field, other);
        }
        QCOMPARE(control.shown(), other);
        QCOMPARE(control.live(), other);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(announcementsOf(spy, control.field), 1);
        QCOMPARE(control.handlerRuns, 1);
        QCOMPARE(control.settingSeenByHandler, other);
    }

    // A record put in force reaches every bound control.
    void appliedRecordUpdatesEveryControl()
    {
        BoundControl box(Kind::CheckBox);
        BoundControl combo(Kind::ComboBox);
        BoundControl radios(Kind::Radios);
        PrefsRecord record;
        record.extraTheo = !record.extraTheo;
        record.concBeforeMenuIndex = 5;
        record.otherVal = 4;
        applyPrefs(record);
        QCOMPARE(box.shown(), record.extraTheo ? 1 : 0);
        QCOMPARE(combo.shown(), 5);
        QCOMPARE(radios.shown(), 4);
        for (const BoundControl *control : {&box, &combo, &radios})
            QCOMPARE(control->handlerRuns, 1);
        // Back to the first-run record: the controls follow again.
        applyPrefs(PrefsRecord{});
        QCOMPARE(box.shown(), PrefsRecord{}.extraTheo ? 1 : 0);
        QCOMPARE(combo.shown(), PrefsRecord{}.concBeforeMenuIndex);
        QCOMPARE(radios.shown(), PrefsRecord{}.otherVal);
    }

    // A pop-up filled again (another language) moves its choice on its own
    // while rows come and go; the setting stays, and the pop-up shows it again
    // once its row is there, also while the page keeps its signals quiet.
    void refilledPopUpKeepsItsSetting_data()
    {
        QTest::addColumn<bool>("quiet");
        QTest::newRow("heard") << false;
        QTest::newRow("quiet") << true;
    }
    void refilledPopUpKeepsItsSetting()
    {
        QFETCH(bool, quiet);
        BoundControl control(Kind::ComboBox);
        setElsewhere(control.field, 3);
        QSignalSpy spy(&Settings::instance(), &Settings::changed);
        {
            const QSignalBlocker blocker(quiet ? control.combo : nullptr);
            control.combo->clear();
            QCOMPARE(control.live(), 3);
            for (const char *row : {"১", "২", "৩", "৪", "৫", "৬"})
                control.combo->addItem(QString::fromUtf8(row));
        }
        QCOMPARE(control.live(), 3);
        QCOMPARE(control.shown(), 3);
        QCOMPARE(spy.size(), 0);
    }

    // A value no row or button has leaves the control as it was.
    void valueWithoutARowLeavesTheControl()
    {
        BoundControl combo(Kind::ComboBox);
        combo.combo->removeItem(5);
        combo.combo->removeItem(4);
        setElsewhere(combo.field, 2);
        setElsewhere(combo.field, 5);
        QCOMPARE(combo.shown(), 2);
        QCOMPARE(combo.live(), 5);
    }

    // A control that is gone no longer follows its setting.
    void deletedControlStopsFollowing()
    {
        auto control = std::make_unique<BoundControl>(Kind::CheckBox);
        delete control->box;
        control->box = nullptr;
        Settings::set<PrefsField::extraTheo>(!mainWinState().extraTheo);
        QCOMPARE(control->handlerRuns, 0);
    }
};

QTEST_MAIN(TestSettingsBinder)
#include "tst_settingsbinder.moc"
