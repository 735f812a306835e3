#pragma once

#include "settings/settings.h"

#include <QList>

#include <functional>
#include <initializer_list>

class QAbstractButton;
class QCheckBox;
class QComboBox;

// Ties a control to the setting it shows, in one line:
//     SettingsBinder::bind<PrefsField::extraLang>(extraLang);
// The control shows the live value from the moment it is bound and follows
// every later change of it (a record put in force, a change made elsewhere);
// a change of the control, by the user or by code, is written through the
// settings owner. Bind a control before connecting the page's own handlers to
// it: the setting is then written before a handler runs, and a change that
// comes from the setting reaches the handlers once, through the control's own
// change signal, as the user's change would.
namespace SettingsBinder {

// A field as the binding sees it: a number, whatever the field's kind.
struct Access
{
    PrefsField field;
    std::function<int()> read;
    std::function<void(int)> write;
};

void bindCheckBox(QCheckBox *box, Access access);
// The chosen row is the value. Rows taken away or added (a list filled again
// in another language) write nothing; the row of the setting is chosen again
// once it is there.
void bindComboBox(QComboBox *combo, Access access);
// Button i chosen is the value i; a value no button has leaves the buttons as they are.
void bindRadioSet(const QList<QAbstractButton *> &buttons, Access access);

template<PrefsField Field>
Access access()
{
    using Value = PrefsValue<prefsFieldInfo(Field).kind>;
    return {Field, [] { return int(liveSetting<Field>()); }, [](int value) { Settings::set<Field>(Value(value)); }};
}

template<PrefsField Field>
constexpr bool isNumber()
{
    return prefsFieldInfo(Field).kind == PrefsKind::Int16 || prefsFieldInfo(Field).kind == PrefsKind::Int8;
}

template<PrefsField Field>
void bind(QCheckBox *box)
{
    static_assert(prefsFieldInfo(Field).kind == PrefsKind::Flag, "a check box shows a flag");
    bindCheckBox(box, access<Field>());
}

template<PrefsField Field>
void bind(QComboBox *combo)
{
    static_assert(isNumber<Field>(), "a pop-up's row is a number");
    bindComboBox(combo, access<Field>());
}

// Any list of radio buttons, in value order: an array of a page's controls or
// a braced list.
template<PrefsField Field, typename Buttons>
void bindRadios(const Buttons &buttons)
{
    static_assert(isNumber<Field>(), "a radio set's choice is a number");
    QList<QAbstractButton *> set;
    for (auto *button : buttons)
        set.append(button);
    bindRadioSet(set, access<Field>());
}

template<PrefsField Field>
void bindRadios(std::initializer_list<QAbstractButton *> buttons)
{
    bindRadios<Field, std::initializer_list<QAbstractButton *>>(buttons);
}

} // namespace SettingsBinder
