/*
 * Makes a pen, converting its colour to a pixel once.
 */
#include "raster/pen.h"

#include <cassert>

namespace raster {

Pen MakePen(int nWidth, Colorref cr, Nib eNib)
{
    assert(nWidth >= 1);
    return {PixelFromColorref(cr), nWidth, eNib};
}

} // namespace raster
