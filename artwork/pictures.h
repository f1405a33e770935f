#pragma once

#include <cstdint>

#include "artwork/icon_image.h"
#include "artwork/indexed_image.h"

// Every picture of the program, drawn from its one description at any scale: dScale device pixels
// to each pixel of the picture as the program's bitmap holds it. At a scale of 1 each draws exactly
// that bitmap; at others it draws the same geometry at the finer resolution, its lines as heavy as
// LineWeight(dScale) says, never a bitmap enlarged. Scales below 1 are not drawn. Which pictures
// the program has, and in what colours, is catalogue.h's.
namespace artwork {

// A picture's size in its own pixels, at a scale of 1.
struct Size {
    int nWidth;
    int nHeight;
};

// The circuit schematic, 83 x 130 at a scale of 1: black lines (index 0) on white (index 15) of
// the standard palette.
inline constexpr Size kSchematicSize{83, 130};
[[nodiscard]] IndexedImage DrawSchematic(double dScale = 1.0);

// A legend swatch of nWidth x nHeight pixels: a black border nBorder pixels wide round a fill of
// nFill (standard palette). The program's bitmaps are 26 x 26 with a 1-pixel border.
inline constexpr int kSwatchSide = 26;
inline constexpr Size kSwatchSize{kSwatchSide, kSwatchSide};
[[nodiscard]] IndexedImage DrawSwatch(std::uint8_t nFill, int nWidth = kSwatchSide, int nHeight = kSwatchSide,
                                      int nBorder = 1);

// The logo, 79 x 32 at a scale of 1, in the indices of kLogoPalette: greys, with the key colour at
// exactly the three pixels of each corner that the window shows through (at other scales, the
// device pixels that fall in those).
inline constexpr Size kLogoSize{79, 32};
[[nodiscard]] IndexedImage DrawLogo(double dScale = 1.0);

// The application icon at nSide x nSide pixels (kSmallestIconSide or more): an oscilloscope screen
// in a bevelled bezel, in the standard palette, transparent outside the bezel.
inline constexpr int kSmallestIconSide = 16;
[[nodiscard]] IconImage DrawScopeIcon(int nSide);

// The application icon for a platform that cuts icons to a shape of its own (a circle, a rounded
// square): nSide x nSide pixels, opaque, the scope icon as large as fits inside the circle that
// every such shape keeps (its diameter 80 % of the side, centred), on the page's face
// (kIconGround of kMaskableIconPalette).
inline constexpr double kMaskableSafeDiameter = 0.8;
[[nodiscard]] IconImage DrawMaskableIcon(int nSide);

} // namespace artwork
