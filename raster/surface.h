#pragma once

#include "raster/colour.h"
#include "raster/rect.h"

#include <cstddef>
#include <memory>

namespace raster {

// A colour surface of W x H pixels, stored top row first, each row `Pitch()` bytes long with no
// padding. The memory can be wrapped as it is by a Qt image of Format_RGB32.
//
// A surface owns its pixels and can only be moved. A surface that could not be made (a size of
// zero or less, a size whose bytes do not fit in memory, an allocation that fails) is empty: it
// has no pixels, its width and height are 0, and every operation on it does nothing. The content
// of a new surface is undefined, as the platform's compatible bitmaps are.
class CSurface {
public:
    CSurface() = default;
    CSurface(CSurface&&) noexcept = default;
    CSurface& operator=(CSurface&&) noexcept = default;
    CSurface(const CSurface&) = delete;
    CSurface& operator=(const CSurface&) = delete;
    ~CSurface() = default;

    // An empty surface when the size is not positive or the memory cannot be had.
    [[nodiscard]] static CSurface Make(int nWidth, int nHeight);

    [[nodiscard]] bool IsEmpty() const { return !m_pPixels; }
    [[nodiscard]] int Width() const { return m_nWidth; }
    [[nodiscard]] int Height() const { return m_nHeight; }
    [[nodiscard]] Rect Bounds() const { return {0, 0, m_nWidth, m_nHeight}; }
    [[nodiscard]] std::size_t Pitch() const { return static_cast<std::size_t>(m_nWidth) * sizeof(Pixel); }

    // Rows 0 .. Height() - 1; callers must stay inside the surface.
    [[nodiscard]] Pixel* Scanline(int y) { return m_pPixels.get() + static_cast<std::size_t>(y) * static_cast<std::size_t>(m_nWidth); }
    [[nodiscard]] const Pixel* Scanline(int y) const { return m_pPixels.get() + static_cast<std::size_t>(y) * static_cast<std::size_t>(m_nWidth); }
    [[nodiscard]] Pixel* Bits() { return m_pPixels.get(); }
    [[nodiscard]] const Pixel* Bits() const { return m_pPixels.get(); }

    [[nodiscard]] Pixel At(int x, int y) const { return Scanline(y)[x]; }

    // Frees the pixels; the surface is empty afterwards.
    void Reset();

private:
    std::unique_ptr<Pixel[]> m_pPixels;
    int m_nWidth = 0;
    int m_nHeight = 0;
};

} // namespace raster
