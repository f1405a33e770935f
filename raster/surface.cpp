/*
 * Allocates a surface's pixels, or leaves it empty and zero-sized on a bad size or failed
 * allocation.
 */
#include "raster/surface.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>

namespace raster {

CSurface CSurface::Make(int nWidth, int nHeight)
{
    CSurface surface;
    if (nWidth <= 0 || nHeight <= 0)
        return surface;
    // Both sides are positive here, so the 64-bit product of two int values cannot overflow.
    const auto nPixels = static_cast<std::uint64_t>(nWidth) * static_cast<std::uint64_t>(nHeight);
    // Array new throws rather than failing quietly for sizes past this limit.
    if (nPixels > static_cast<std::uint64_t>(std::numeric_limits<std::ptrdiff_t>::max()) / sizeof(Pixel))
        return surface;
    surface.m_pPixels.reset(new (std::nothrow) Pixel[static_cast<std::size_t>(nPixels)]);
    // If allocation fails, width and height stay 0, so Bounds is empty too.
    if (surface.m_pPixels) {
        surface.m_nWidth = nWidth;
        surface.m_nHeight = nHeight;
    }
    return surface;
}

void CSurface::Reset()
{
    m_pPixels.reset();
    m_nWidth = 0;
    m_nHeight = 0;
}

} // namespace raster
