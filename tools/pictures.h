#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "res/resource.h"
#include "tools/dib_writer.h"
#include "tools/indexed_image.h"
#include "tools/palettes.h"

// Every picture of the program, drawn from its one description at any scale: dScale device pixels
// to each pixel of the picture as the program's bitmap holds it. At a scale of 1 each draws exactly
// that bitmap; at others it draws the same geometry at the finer resolution, its lines as heavy as
// LineWeight(dScale) says, never a bitmap enlarged. Scales below 1 are not drawn.
namespace picgen {

// The circuit schematic, 83 x 130 at a scale of 1: black lines (index 0) on white (index 15) of
// the standard palette.
[[nodiscard]] IndexedImage DrawSchematic(double dScale = 1.0);

// A legend swatch of nWidth x nHeight pixels: a black border nBorder pixels wide round a fill of
// nFill (standard palette). The program's bitmaps are 26 x 26 with a 1-pixel border.
inline constexpr int kSwatchSide = 26;
[[nodiscard]] IndexedImage DrawSwatch(std::uint8_t nFill, int nWidth = kSwatchSide, int nHeight = kSwatchSide,
                                      int nBorder = 1);

struct SwatchBitmap {
    int nNumber;
    std::uint8_t nFill;
};
// The swatch bitmaps by resource number, with their fills.
inline constexpr std::array<SwatchBitmap, 5> kSwatches{{
    {IDB_SWATCH_GREEN, std16::kGreen},
    {IDB_SWATCH_WHITE, std16::kWhite},
    {IDB_SWATCH_CYAN, std16::kCyan},
    {IDB_SWATCH_YELLOW, std16::kYellow},
    {IDB_SWATCH_RED, std16::kRed},
}};
// The fill of the swatch bitmap of that number; none for a number that is not a swatch's.
[[nodiscard]] std::optional<std::uint8_t> SwatchFill(int nNumber);

// The logo, 79 x 32 at a scale of 1, in the indices of LogoPalette(): greys, with the key colour at
// exactly the three pixels of each corner that the window shows through (at other scales, the
// device pixels that fall in those).
[[nodiscard]] IndexedImage DrawLogo(double dScale = 1.0);

// The application icon at nSide x nSide pixels (16 or more): an oscilloscope screen in a bevelled
// bezel, in the standard palette, transparent outside the bezel.
[[nodiscard]] IconImage DrawScopeIcon(int nSide);

} // namespace picgen
