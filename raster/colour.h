#pragma once

#include <cstdint>

namespace raster {

// A colour as the design gives it: 0x00BBGGRR.
using Colorref = std::uint32_t;

// A pixel as a surface stores it, in one native 32-bit word whose top byte is alpha: on the desktop
// 0xFFRRGGBB, which is what a Qt image of Format_RGB32 reads; in the page (WebAssembly is
// little-endian) 0xFFBBGGRR, the bytes R, G, B, A that a canvas's image data holds, so that the
// page puts a surface into its canvas as it is. The alpha byte stays 0xFF under every operation of
// this library (copy, OR, fill), so a surface is always a valid opaque image; the operations work
// on whole words and never look at the order of the other three.
using Pixel = std::uint32_t;

inline constexpr Pixel kBlackPixel = 0xFF000000u;

[[nodiscard]] constexpr Pixel PixelFromColorref(Colorref cr)
{
#ifdef __EMSCRIPTEN__
    return 0xFF000000u | (cr & 0x00FFFFFFu);
#else
    const std::uint32_t nRed = cr & 0xFFu;
    const std::uint32_t nGreen = (cr >> 8) & 0xFFu;
    const std::uint32_t nBlue = (cr >> 16) & 0xFFu;
    return 0xFF000000u | (nRed << 16) | (nGreen << 8) | nBlue;
#endif
}

} // namespace raster
