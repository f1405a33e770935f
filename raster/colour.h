#pragma once

#include <cstdint>

namespace raster {

// A colour as the design gives it: 0x00BBGGRR.
using Colorref = std::uint32_t;

// A pixel as a surface stores it: 0xFFRRGGBB in one native 32-bit word, which is what a Qt image of
// Format_RGB32 reads. The top byte stays 0xFF under every operation of this library (copy, OR,
// fill), so a surface is always a valid opaque image.
using Pixel = std::uint32_t;

inline constexpr Pixel kBlackPixel = 0xFF000000u;

[[nodiscard]] constexpr Pixel PixelFromColorref(Colorref cr)
{
    const std::uint32_t nRed = cr & 0xFFu;
    const std::uint32_t nGreen = (cr >> 8) & 0xFFu;
    const std::uint32_t nBlue = (cr >> 16) & 0xFFu;
    return 0xFF000000u | (nRed << 16) | (nGreen << 8) | nBlue;
}

} // namespace raster
