#pragma once

#include <cstdint>
#include <vector>

namespace artwork {

// A picture of palette indices, top row first, with the few drawing operations the artwork needs.
// It holds no palette and knows nothing of file formats; points off the picture are ignored.
class IndexedImage {
public:
    IndexedImage(int nWidth, int nHeight, std::uint8_t nFill);

    [[nodiscard]] int Width() const { return m_nWidth; }
    [[nodiscard]] int Height() const { return m_nHeight; }
    [[nodiscard]] std::uint8_t At(int x, int y) const;

    void Set(int x, int y, std::uint8_t nIndex);
    // A 1-pixel line with both end points included (Bresenham).
    void Line(int x0, int y0, int x1, int y1, std::uint8_t nIndex);
    // The rectangle from (x0, y0) to (x1, y1), both corners included.
    void FillRect(int x0, int y0, int x1, int y1, std::uint8_t nIndex);

private:
    int m_nWidth;
    int m_nHeight;
    std::vector<std::uint8_t> m_vPixels;
};

struct Offset {
    int dx;
    int dy;
};

// Calls fnPlot(x, y) for each pixel of the 1-pixel line from (x0, y0) to (x1, y1), both end points
// included, in order from the first (Bresenham).
template <class Plot>
void WalkLine(int x0, int y0, int x1, int y1, Plot fnPlot)
{
    const int dx = x1 > x0 ? x1 - x0 : x0 - x1;
    const int dy = -(y1 > y0 ? y1 - y0 : y0 - y1);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int nError = dx + dy;
    for (;;) {
        fnPlot(x0, y0);
        if (x0 == x1 && y0 == y1)
            return;
        const int nTwice = 2 * nError;
        if (nTwice >= dy) {
            nError += dy;
            x0 += sx;
        }
        if (nTwice <= dx) {
            nError += dx;
            y0 += sy;
        }
    }
}

// The outline pixels of one quadrant of an axis-aligned ellipse with radii nRx and nRy, as offsets
// (dx, dy) >= 0 from its centre, by the midpoint algorithm; (nRx, 0) and (0, nRy) are included.
[[nodiscard]] std::vector<Offset> EllipseQuadrant(int nRx, int nRy);

} // namespace artwork
