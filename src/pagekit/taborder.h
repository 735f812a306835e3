#pragma once

class QWidget;

// The keyboard order of a window's controls, from each control's tab index
// among the controls of its own parent, as the design tables give it. A
// container that takes no focus is entered where its own index places it;
// controls without an index follow their indexed brothers in creation order.
namespace TabOrder {

// The control's tab index among the controls of its parent.
void setIndex(QWidget *control, int index);
// The index set, or -1.
int index(const QWidget *control);

// Chains every control under root that Tab reaches (hidden and disabled ones
// too: Qt passes them over while they are) in the order of the indexes.
// Called again after more controls were made, it orders them all anew.
void apply(QWidget *root);

} // namespace TabOrder
