#include "settingsbinder.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>

namespace SettingsBinder {

namespace {

// Lives as long as its control, as the control's child: a control that is
// gone stops following its setting.
class Binding : public QObject
{
public:
    Binding(QObject *control, Access access, std::function<void(int)> show)
        : QObject(control)
        , m_access(std::move(access))
        , m_show(std::move(show))
    {
        connect(&Settings::instance(), &Settings::changed, this, [this](PrefsField field) {
            if (field == m_access.field)
                showSetting();
        });
    }

    // The control's own change signal runs the page's handlers; the value it
    // writes back is the one in force, which the owner does not announce again.
    void showSetting() { m_show(m_access.read()); }
    void write(int value) { m_access.write(value); }

private:
    Access m_access;
    std::function<void(int)> m_show;
};

} // namespace

void bindCheckBox(QCheckBox *box, Access access)
{
    auto *binding = new Binding(box, std::move(access), [box](int value) { box->setChecked(value != 0); });
    binding->showSetting();
    QObject::connect(box, &QCheckBox::toggled, binding, [binding](bool ticked) { binding->write(ticked ? 1 : 0); });
}

void bindComboBox(QComboBox *combo, Access access)
{
    auto *binding = new Binding(combo, std::move(access), [combo](int value) {
        if (value >= 0 && value < combo->count())
            combo->setCurrentIndex(value);
    });
    binding->showSetting();
    // While rows come and go the pop-up moves its choice itself (to no row,
    // to the first one); that is no choice of the user's. The pop-up hears of
    // the rows before this binding does, so the flag is still up when it moves.
    auto filling = std::make_shared<bool>(false);
    QAbstractItemModel *rows = combo->model();
    const auto startFill = [filling] { *filling = true; };
    const auto endFill = [filling, binding] {
        *filling = false;
        binding->showSetting();
    };
    QObject::connect(rows, &QAbstractItemModel::rowsAboutToBeInserted, binding, startFill);
    QObject::connect(rows, &QAbstractItemModel::rowsAboutToBeRemoved, binding, startFill);
    QObject::connect(rows, &QAbstractItemModel::modelAboutToBeReset, binding, startFill);
    QObject::connect(rows, &QAbstractItemModel::rowsInserted, binding, endFill);
    QObject::connect(rows, &QAbstractItemModel::rowsRemoved, binding, endFill);
    QObject::connect(rows, &QAbstractItemModel::modelReset, binding, endFill);
    QObject::connect(combo, &QComboBox::currentIndexChanged, binding, [binding, filling](int index) {
        if (index >= 0 && !*filling)
            binding->write(index);
    });
}

void bindRadioSet(const QList<QAbstractButton *> &buttons, Access access)
{
    Q_ASSERT(!buttons.isEmpty());
    auto *binding = new Binding(buttons.first(), std::move(access), [buttons](int value) {
        if (value >= 0 && value < buttons.size())
            buttons.at(value)->setChecked(true);
    });
    binding->showSetting();
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        QObject::connect(buttons.at(i), &QAbstractButton::toggled, binding, [binding, i](bool on) {
            if (on)
                binding->write(int(i));
        });
    }
}

} // namespace SettingsBinder
