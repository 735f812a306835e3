#pragma once

#include <QRgb>

#include <array>

// Colours that several parts of the program share, each a pair for the light
// and the dark appearance.
namespace DesignColours {

struct Pair
{
    QRgb light;
    QRgb dark;
    QRgb of(bool dark) const { return dark ? this->dark : light; }
};

// The backgrounds of the four synopsis columns; the synopsis list paints its
// columns with them, and pairs 2 and 3 also tint rows of the book lists.
inline constexpr std::array<Pair, 4> synopsisColumnColors{
    Pair{0xFFFADB, 0x3D3D01}, Pair{0xFFF0DD, 0x3B0500}, Pair{0xEDFEDC, 0x053232}, Pair{0xD6F0FE, 0x022241}};
// The selected verses of a Bible pane.
inline constexpr Pair verseHighlightColor{0x321EEA, 0x9BC3FE};
// Information labels: a dark grey on light windows. Qt has no label colour of
// its own for dark windows (the palette's Dark role is darker than the window
// there and would hide the text), so the dark one mirrors the light grey.
inline constexpr Pair infoLabelColor{0x464646, 0xB9B9B9};

} // namespace DesignColours
