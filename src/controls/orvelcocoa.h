#pragma once

#include "controls/filehelpers.h"

#include <QColor>
#include <QImage>
#include <QPixmap>

class QAbstractItemView;

namespace OrvelCocoa {

// Recolours a template icon: a picture of the template's size that is the
// colour where the template is dark and transparent where it is transparent
// or white, with the edges in between partly transparent by their lightness.
// The template's own colours are not kept. The result keeps the template's
// device pixel ratio, so an icon drawn for a 2x or 3x screen stays sharp.
QImage NSIconTemplateSetColor(const QImage &templ, const QColor &colour);
QPixmap NSIconTemplateSetColor(const QPixmap &templ, const QColor &colour);

} // namespace OrvelCocoa

namespace macOSsystImage {

enum class SystemImageWeights { UltraLight, Thin, Light, Regular, Medium, Semibold, Bold, Heavy, Black };
enum class SymbolScale { Small, Medium, Large };

// This desktop has no library of symbol pictures: the answer is always a null
// picture (not the fallback), and callers draw nothing.
QPixmap SystemImage(const QString &symbolName, double size, SystemImageWeights weight,
                    SymbolScale scale, const QColor &templateColour, const QPixmap &fallback);

} // namespace macOSsystImage

namespace Titbits {

// Scrolls a list so that its first selected row is the top visible row, or
// as near the top as it can go. A list without a selected row stays as it is.
void setScrollPos(QAbstractItemView *list);

} // namespace Titbits
