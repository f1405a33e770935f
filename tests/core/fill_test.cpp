/*
 * Checks that raster::FillBlack paints exactly the part of a rectangle that lies on an 8 x 6
 * surface black and leaves every other pixel alone. Each case pairs a requested rectangle with the
 * clipped rectangle expected to turn black.
 */
#include "raster/operations.h"

#include <gtest/gtest.h>

#include <ostream>

#include <climits>

namespace {

constexpr raster::Pixel kWhite = 0xFFFFFFFF;

struct FillCase {
    const char* szName;
    raster::Rect rect;
    // Half-open like the rectangle it checks: an empty or inverted box here, such as {0, 0, 0, 0},
    // expects no black pixel at all.
    raster::Rect expectBlack; // on an 8 x 6 surface
    // Names the case in test listings instead of dumping its bytes.
    friend void PrintTo(const FillCase& c, std::ostream* pOut) { *pOut << c.szName; }
};

class FillBlack : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillBlack, BlackensExactlyThePartOnTheSurface)
{
    const FillCase& c = GetParam();
    raster::CSurface surface = raster::CSurface::Make(8, 6);
    // Starting from white means any pixel the fill wrongly touches, or wrongly skips, shows up as
    // a mismatch.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            surface.Scanline(y)[x] = kWhite;
    raster::FillBlack(surface, c.rect);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool bInside = x >= c.expectBlack.nLeft && x < c.expectBlack.nRight && y >= c.expectBlack.nTop &&
                                 y < c.expectBlack.nBottom;
            EXPECT_EQ(surface.At(x, y), bInside ? raster::kBlackPixel : kWhite) << x << "," << y;
        }
    }
}

// Huge spans the whole int range and must still clip to the surface. Inverted has left > right and
// top > bottom, so nothing is filled.
INSTANTIATE_TEST_SUITE_P(
    Rects, FillBlack,
    ::testing::Values(FillCase{"Whole", {0, 0, 8, 6}, {0, 0, 8, 6}}, FillCase{"Inner", {2, 1, 5, 4}, {2, 1, 5, 4}},
                      FillCase{"OverTopLeft", {-3, -2, 2, 2}, {0, 0, 2, 2}},
                      FillCase{"OverBottomRight", {6, 4, 100, 100}, {6, 4, 8, 6}},
                      FillCase{"Huge", {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {0, 0, 8, 6}},
                      FillCase{"Inverted", {5, 5, 2, 2}, {0, 0, 0, 0}},
                      FillCase{"OffSurface", {10, 0, 20, 6}, {0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.szName); });

} // namespace
