/*
 * Maps line art described at a scale of 1 onto device pixels: LineWeight and ScaledSide round
 * halves up, and At centres each described pixel's block in its dScale cells. Stroke walks each
 * segment with Bresenham, widens every step through Dot across the main direction and caps both
 * ends with Block.
 */
#include "artwork/line_art.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <array>
#include <cstdlib>

namespace artwork {

int LineWeight(double dScale)
{
    return std::max(1, static_cast<int>(std::floor(dScale + 0.5)));
}

int ScaledSide(int nSide, double dScale)
{
    return static_cast<int>(std::floor(nSide * dScale + 0.5));
}

LineArt::LineArt(IndexedImage& image, double dScale, std::uint8_t nInk)
    : m_image(image), m_dScale(dScale), m_nWeight(LineWeight(dScale)), m_nInk(nInk)
{
    assert(dScale >= 1.0);
}

int LineArt::At(int n) const
{
    // At 1.5 the weight is 2 and the offset -0.25, so described pixels 0, 1, 2 start at device
    // pixels 0, 1, 3.
    return static_cast<int>(std::floor(n * m_dScale + (m_dScale - m_nWeight) / 2.0 + 0.5));
}

void LineArt::Block(Point point)
{
    m_image.FillRect(point.x, point.y, point.x + m_nWeight - 1, point.y + m_nWeight - 1, m_nInk);
}

void LineArt::Dot(Point point, bool bSteep)
{
    for (int k = 0; k < m_nWeight; ++k)
        m_image.Set(bSteep ? point.x + k : point.x, bSteep ? point.y : point.y + k, m_nInk);
}

void LineArt::Stroke(std::span<const Point> points)
{
    if (points.empty())
        return;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Point a = points[i - 1];
        const Point b = points[i];
        // A segment as wide as tall counts as wide, so its dots run down.
        const bool bWide = std::abs(b.x - a.x) >= std::abs(b.y - a.y);
        WalkLine(a.x, a.y, b.x, b.y, [this, bWide](int x, int y) { Dot({x, y}, !bWide); });
    }
    Block(points.front());
    Block(points.back());
}

void LineArt::Line(Point a, Point b)
{
    const std::array<Point, 2> points{At(a), At(b)};
    Stroke(points);
}

} // namespace artwork
