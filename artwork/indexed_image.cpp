/*
 * Keeps an indexed picture as one row-major vector of palette indices, with pixel access, clipped
 * drawing and the midpoint ellipse quadrant used by the line art. Set drops points off the
 * picture, so Line and FillRect may run past the edges, while At asserts its coordinates instead.
 */
#include "artwork/indexed_image.h"

#include <cassert>
#include <utility>

namespace artwork {

IndexedImage::IndexedImage(int nWidth, int nHeight, std::uint8_t nFill)
    : m_nWidth(nWidth), m_nHeight(nHeight), m_vPixels(static_cast<std::size_t>(nWidth) * nHeight, nFill)
{
    assert(nWidth > 0 && nHeight > 0);
}

std::uint8_t IndexedImage::At(int x, int y) const
{
    assert(x >= 0 && x < m_nWidth && y >= 0 && y < m_nHeight);
    // Pixel (x, y) sits at y x width + x, widened to size_t before multiplying.
    return m_vPixels[static_cast<std::size_t>(y) * m_nWidth + x];
}

void IndexedImage::Set(int x, int y, std::uint8_t nIndex)
{
    if (x < 0 || x >= m_nWidth || y < 0 || y >= m_nHeight)
        return;
    m_vPixels[static_cast<std::size_t>(y) * m_nWidth + x] = nIndex;
}

void IndexedImage::Line(int x0, int y0, int x1, int y1, std::uint8_t nIndex)
{
    WalkLine(x0, y0, x1, y1, [this, nIndex](int x, int y) { Set(x, y, nIndex); });
}

void IndexedImage::FillRect(int x0, int y0, int x1, int y1, std::uint8_t nIndex)
{
    // The swaps let the corners come in either order; the loops then include both ends.
    if (x1 < x0)
        std::swap(x0, x1);
    if (y1 < y0)
        std::swap(y0, y1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            Set(x, y, nIndex);
}

std::vector<Offset> EllipseQuadrant(int nRx, int nRy)
{
    assert(nRx > 0 && nRy > 0);
    std::vector<Offset> points;
    const double rx2 = static_cast<double>(nRx) * nRx;
    const double ry2 = static_cast<double>(nRy) * nRy;
    int x = 0;
    int y = nRy;
    // Region 1: the slope is shallower than -1, so x advances every step.
    double p = ry2 - rx2 * nRy + 0.25 * rx2;
    while (ry2 * x < rx2 * y) {
        points.push_back({x, y});
        ++x;
        if (p < 0) {
            p += ry2 * (2 * x + 1);
        } else {
            --y;
            p += ry2 * (2 * x + 1) - 2 * rx2 * y;
        }
    }
    // Region 2: y falls every step.
    p = ry2 * (x + 0.5) * (x + 0.5) + rx2 * (y - 1.0) * (y - 1.0) - rx2 * ry2;
    // For radii 2 and 2 the two regions give (0,2), (1,2), then (2,1), (2,0).
    while (y >= 0) {
        points.push_back({x, y});
        --y;
        if (p > 0) {
            p += rx2 * (1 - 2 * y);
        } else {
            ++x;
            p += ry2 * 2 * x + rx2 * (1 - 2 * y);
        }
    }
    return points;
}

} // namespace artwork
