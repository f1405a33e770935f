#include <gtest/gtest.h>

#include <array>
#include <algorithm>
#include <cstdlib>

#include "artwork/line_art.h"

namespace {

using artwork::IndexedImage;
using artwork::LineArt;
using artwork::Point;

constexpr std::uint8_t kGround = 0;
constexpr std::uint8_t kInk = 1;

struct Segment {
    const char* szName;
    Point a;
    Point b;
};

// Lines of every kind a picture has: along each axis, wider and taller than they are long, at 45
// degrees, and drawn from either end.
constexpr std::array<Segment, 8> kSegments{{
    {"horizontal", {2, 5}, {20, 5}},
    {"vertical", {5, 2}, {5, 20}},
    {"wide, down and right", {2, 3}, {20, 9}},
    {"wide, up and left", {20, 9}, {2, 3}},
    {"tall, down and left", {12, 2}, {6, 20}},
    {"tall, up and right", {6, 20}, {12, 2}},
    {"45 degrees", {2, 2}, {16, 16}},
    {"45 degrees, rising", {2, 16}, {16, 2}},
}};

// At a scale of 1 the art is the 1-pixel line of the generator's pictures, pixel for pixel: the
// pictures at that scale are the program's bitmaps.
TEST(LineArt, AtScaleOneDrawsTheOnePixelLine)
{
    for (const Segment& segment : kSegments) {
        IndexedImage expected(24, 24, kGround);
        expected.Line(segment.a.x, segment.a.y, segment.b.x, segment.b.y, kInk);
        IndexedImage drawn(24, 24, kGround);
        LineArt art(drawn, 1.0, kInk);
        art.Line(segment.a, segment.b);
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x)
                ASSERT_EQ(drawn.At(x, y), expected.At(x, y)) << segment.szName << " at (" << x << ", " << y << ")";
    }
}

// At any scale a line is Weight() pixels across at each step along it, the weight being the scale
// rounded: a wide line that many pixels tall in every column, a tall one that many wide in every
// row, in one piece. Only the full blocks at its ends are wider.
TEST(LineArt, EachStepOfALineIsAsManyPixelsAcrossAsTheWeight)
{
    struct Scale {
        double dScale;
        int nWeight;
    };
    constexpr std::array<Scale, 7> kScales{{{1.0, 1}, {1.25, 1}, {1.5, 2}, {1.75, 2}, {2.0, 2}, {2.5, 3}, {3.0, 3}}};
    for (const Scale& scale : kScales) {
        for (const Segment& segment : kSegments) {
            constexpr int kSide = 80;
            IndexedImage image(kSide, kSide, kGround);
            LineArt art(image, scale.dScale, kInk);
            ASSERT_EQ(art.Weight(), scale.nWeight);
            const Point a = art.At(segment.a);
            const Point b = art.At(segment.b);
            art.Line(segment.a, segment.b);
            const bool bWide = std::abs(b.x - a.x) >= std::abs(b.y - a.y);
            // The steps strictly between the end blocks.
            const int nFrom = std::min(bWide ? a.x : a.y, bWide ? b.x : b.y) + scale.nWeight;
            const int nTo = std::max(bWide ? a.x : a.y, bWide ? b.x : b.y) - 1;
            for (int n = nFrom; n <= nTo; ++n) {
                int nInk = 0;
                int nRuns = 0;
                for (int m = 0; m < kSide; ++m) {
                    const bool bInk = (bWide ? image.At(n, m) : image.At(m, n)) == kInk;
                    const bool bBefore = m > 0 && (bWide ? image.At(n, m - 1) : image.At(m - 1, n)) == kInk;
                    nInk += bInk ? 1 : 0;
                    nRuns += bInk && !bBefore ? 1 : 0;
                }
                ASSERT_EQ(nInk, scale.nWeight) << segment.szName << " at scale " << scale.dScale << ", step " << n;
                ASSERT_EQ(nRuns, 1) << segment.szName << " at scale " << scale.dScale << ", step " << n;
            }
        }
    }
}

// Two strokes meeting at a corner, as the schematic's wires do, fill the corner's whole block: no
// notch on the outside of the bend.
TEST(LineArt, StrokesMeetingAtACornerFillIt)
{
    for (const double dScale : {1.25, 1.5, 2.0, 2.5, 3.0}) {
        IndexedImage image(80, 80, kGround);
        LineArt art(image, dScale, kInk);
        art.Line({2, 2}, {20, 2});
        art.Line({2, 2}, {2, 20});
        const Point corner = art.At(Point{2, 2});
        for (int dy = 0; dy < art.Weight(); ++dy)
            for (int dx = 0; dx < art.Weight(); ++dx)
                ASSERT_EQ(image.At(corner.x + dx, corner.y + dy), kInk) << "scale " << dScale;
    }
}

} // namespace
