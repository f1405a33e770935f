#pragma once

#include <cstdint>

#include "tools/dib_writer.h"
#include "tools/indexed_image.h"

namespace picgen {

// The circuit schematic, 83 x 130: black lines (index 0) on white (index 15) of the standard
// palette.
[[nodiscard]] IndexedImage DrawSchematic();

// A legend swatch, 26 x 26: a 1-pixel black border round a square of nFill (standard palette).
[[nodiscard]] IndexedImage DrawSwatch(std::uint8_t nFill);

// The logo, 79 x 32, in the indices of LogoPalette(): greys, with the key colour at exactly the
// three pixels of each corner that the window shows through.
[[nodiscard]] IndexedImage DrawLogo();

// The application icon at nSide x nSide pixels (16 or more): an oscilloscope screen in a bevelled
// bezel, in the standard palette, transparent outside the bezel.
[[nodiscard]] IconImage DrawScopeIcon(int nSide);

} // namespace picgen
