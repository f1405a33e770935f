#pragma once

#include "raster/colour.h"

namespace raster {

// Which pixels a pen wider than one pixel adds to each pixel of the line (DrawLine gives the rule).
enum class Nib {
    Beside, // n - 1 pixels beside it, across the line: the design's pens, 1 and 2 pixels wide
    Square, // the n x n square of which it is the top-left corner: an even line at every slope
};

// A solid pen, one or more pixels wide. Its colour is converted to a surface pixel once, when the
// pen is made, not for every pixel drawn.
struct Pen {
    Pixel nPixel = kBlackPixel;
    int nWidth = 1;
    Nib eNib = Nib::Beside;
};

// nWidth must be at least 1.
[[nodiscard]] Pen MakePen(int nWidth, Colorref cr, Nib eNib = Nib::Beside);

} // namespace raster
