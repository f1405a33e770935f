#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "tools/dib_writer.h"
#include "artwork/palettes.h"

namespace picture_files {

// A PNG file of one icon image for desktop themes: 8-bit RGBA, not interlaced, one IDAT chunk
// compressed by zlib, every row unfiltered. Opaque pixels take their colour from the palette;
// transparent ones (mask 1) are written as RGBA(0, 0, 0, 0). Every colour index must lie inside
// the palette. Throws std::bad_alloc when zlib runs out of memory and std::runtime_error, naming
// zlib's error, when it fails otherwise.
[[nodiscard]] std::vector<std::uint8_t> EncodePng(const IconImage& image, std::span<const Rgb> palette);

} // namespace picture_files
