#pragma once

#include "raster/colour.h"

namespace raster {

// A solid pen, one or more pixels wide (DrawLine says which pixels a wide pen adds). Its colour is
// converted to a surface pixel once, when the pen is made, not for every pixel drawn.
struct Pen {
    Pixel nPixel = kBlackPixel;
    int nWidth = 1;
};

// nWidth must be at least 1.
[[nodiscard]] Pen MakePen(int nWidth, Colorref cr);

} // namespace raster
