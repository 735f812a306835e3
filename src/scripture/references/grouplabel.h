#pragma once

#include <QString>

namespace References {

// A reference group as a short caption for a menu: "যোহন,৩,১৬, ১৮" reads
// "যোহন ৩,১৬,১৮", the parts joined by "; ", and a caption longer than 27
// characters is cut to its first 22, trimmed, with "…".
QString groupLabel(const QString &group);

} // namespace References
