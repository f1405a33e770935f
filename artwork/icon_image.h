#pragma once

#include "artwork/indexed_image.h"

namespace artwork {

// One image of an icon: the colour picture and its transparency mask, of the same size, whose
// pixels are 1 where the picture is transparent and 0 where it is opaque. The colour picture holds
// index 0 (black) under the transparent pixels, as an icon file stores it.
struct IconImage {
    IndexedImage colour;
    IndexedImage mask;
};

} // namespace artwork
