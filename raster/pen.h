#pragma once

#include "raster/colour.h"

namespace raster {

// A solid pen, 1 or 2 pixels wide. Its colour is converted to a surface pixel once, when the pen
// is made, not for every pixel drawn.
struct Pen {
    Pixel nPixel = kBlackPixel;
    int nWidth = 1;
};

// nWidth must be 1 or 2; these are the only widths that the plot draws with.
[[nodiscard]] Pen MakePen(int nWidth, Colorref cr);

} // namespace raster
