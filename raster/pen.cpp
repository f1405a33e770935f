#include "raster/pen.h"

#include <cassert>

namespace raster {

Pen MakePen(int nWidth, Colorref cr)
{
    assert(nWidth >= 1);
    return {PixelFromColorref(cr), nWidth};
}

} // namespace raster
