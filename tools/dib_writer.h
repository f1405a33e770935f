#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "artwork/icon_image.h"
#include "artwork/indexed_image.h"
#include "artwork/palettes.h"

namespace picture_files {

using artwork::IconImage;
using artwork::IndexedImage;
using artwork::Rgb;

// A bitmap file: 14-byte file header, 40-byte information header, uncompressed, bottom-up, a full
// palette of 2^nBitsPerPixel entries (colour count 0) and resolution 0. nBitsPerPixel is 4 or 8,
// and the palette must hold exactly 2^nBitsPerPixel entries.
[[nodiscard]] std::vector<std::uint8_t> EncodeBmp(const IndexedImage& image, int nBitsPerPixel,
                                                  std::span<const Rgb> palette);

// An icon file of 4-bit images with the standard palette, each followed by its 1-bit mask, in the
// order given. Image sides run from 1 to 256 pixels.
[[nodiscard]] std::vector<std::uint8_t> EncodeIco(std::span<const IconImage> images);

} // namespace picture_files
