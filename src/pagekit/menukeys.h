#pragma once

#include <functional>

class QAbstractScrollArea;
class QPoint;

// The keyboard's way to a text area's context menu. A right click is how the
// mouse asks for it; on this desktop the Menu key and Shift+F10 are how the
// keyboard does, and both open the same menu, at the caret.
namespace MenuKeys {

// While the area has the focus, both keys (and a context-menu request the
// platform makes of the keyboard) call show with the caret's point in the
// viewport's coordinates, as a right click there would give it. Without show,
// the request takes the right click's own way: a context-menu event to the
// viewport at that point. Routing an area again replaces its show and puts
// the keys first again, before the key handlers set on the area since.
void route(QAbstractScrollArea *area, std::function<void(const QPoint &at)> show = {});

} // namespace MenuKeys
