#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "tools/indexed_image.h"
#include "tools/palettes.h"

namespace picgen {

// One image of an icon file: the colour picture and its transparency mask, of the same size,
// whose pixels are 1 where the picture is transparent and 0 where it is opaque. The colour picture
// should hold index 0 (black) under the transparent pixels.
struct IconImage {
    IndexedImage colour;
    IndexedImage mask;
};

// A bitmap file: 14-byte file header, 40-byte information header, uncompressed, bottom-up, a full
// palette of 2^nBitsPerPixel entries (colour count 0) and resolution 0. nBitsPerPixel is 4 or 8,
// and the palette must hold exactly 2^nBitsPerPixel entries.
[[nodiscard]] std::vector<std::uint8_t> EncodeBmp(const IndexedImage& image, int nBitsPerPixel,
                                                  std::span<const Rgb> palette);

// An icon file of 4-bit images with the standard palette, each followed by its 1-bit mask, in the
// order given. Image sides run from 1 to 256 pixels.
[[nodiscard]] std::vector<std::uint8_t> EncodeIco(std::span<const IconImage> images);

} // namespace picgen
