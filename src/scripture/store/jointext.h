#pragma once

#include "pair.h"

#include <QList>
#include <QString>

namespace ScriptureText {

// Every verse text of verses, in order, one blank between two; divider and a
// blank stand before the verse at ntStart, or the divider closes the text when
// ntStart lies past the last verse. The copying is shared out among parts
// threads (0: as many as pay on this machine), each writing its own stretch.
QString joinVerses(const QList<Pair> &verses, qsizetype ntStart, QLatin1StringView divider, int parts = 0);

} // namespace ScriptureText
