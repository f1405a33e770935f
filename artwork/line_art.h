#pragma once

#include <cstdint>
#include <span>

#include "artwork/indexed_image.h"

namespace artwork {

struct Point {
    int x;
    int y;
};

// Line art described in the pixels of its picture at a scale of 1, drawn into a picture made for a
// screen with dScale device pixels to each of those pixels. The lines weigh Weight() device pixels,
// the scale rounded (at least 1), and every line is that many pixels across at each step along it,
// as a 1-pixel line is one: a line wider than it is tall is Weight() pixels tall in each column, any
// other Weight() pixels wide in each row. Each end of a stroke is a full Weight() x Weight() block,
// so that strokes meeting end to end or at a corner join without a notch.
//
// At a scale of 1 it draws exactly the 1-pixel lines of IndexedImage::Line. It knows nothing of what
// the lines depict; the picture's drawing code maps its own geometry to device points with At().
class LineArt {
public:
    LineArt(IndexedImage& image, double dScale, std::uint8_t nInk);

    [[nodiscard]] double Scale() const { return m_dScale; }
    [[nodiscard]] int Weight() const { return m_nWeight; }
    // The first device pixel of the block that stands for pixel n of the description: the block of
    // Weight() pixels centred, to the nearest pixel, in the dScale pixels that n covers.
    [[nodiscard]] int At(int n) const;
    [[nodiscard]] Point At(Point point) const { return {At(point.x), At(point.y)}; }

    // A stroke through points given in device pixels, in order; one point draws one block.
    void Stroke(std::span<const Point> points);
    // One pixel of a curve traced pixel by pixel, at a device pixel: Weight() pixels down from it
    // where the curve runs wider than tall (bSteep false), else Weight() pixels to the right. A
    // curve decides each pixel's way by its own slope there, so that no pixel takes both.
    void Dot(Point point, bool bSteep);
    // The Weight() x Weight() block that ends a stroke, from a device pixel.
    void Block(Point point);
    // The line between two pixels of the description.
    void Line(Point a, Point b);

private:
    IndexedImage& m_image;
    double m_dScale;
    int m_nWeight;
    std::uint8_t m_nInk;
};

// The weight of lines at dScale device pixels to a pixel: the scale rounded, halves up, at least 1.
[[nodiscard]] int LineWeight(double dScale);
// The side of a picture of nSide pixels drawn at dScale: nSide x dScale rounded, halves up.
[[nodiscard]] int ScaledSide(int nSide, double dScale);

} // namespace artwork
