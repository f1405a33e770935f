/*
 * Tests raster::DrawLine and CLinePainter. Small hand-drawn pictures pin down the pixel contract
 * for 1-pixel, Beside and Square pens. References that compute the contract directly in 128-bit
 * arithmetic are then compared against endpoints anywhere in the int range. A further test checks
 * that clipping sets the same pixels as drawing on a larger surface and cropping. Surfaces are
 * compared as text pictures, so failures print readably.
 */
#include "raster/operations.h"
#include "reference_render.h"

#include <gtest/gtest.h>

#include <ostream>

#include <climits>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr raster::Colorref kGreen = 0x0000FF00;
// The pixel form of kGreen, which is what DrawLine stores and what Picture looks for.
const raster::Pixel kInk = raster::PixelFromColorref(kGreen);

raster::CSurface BlackSurface(int nWidth, int nHeight)
{
    raster::CSurface surface = raster::CSurface::Make(nWidth, nHeight);
    raster::FillBlack(surface, surface.Bounds());
    return surface;
}

// One string a row: '#' for an inked pixel, '.' for black.
std::vector<std::string> Picture(const raster::CSurface& surface)
{
    std::vector<std::string> rows;
    for (int y = 0; y < surface.Height(); ++y) {
        std::string row;
        for (int x = 0; x < surface.Width(); ++x)
            row += surface.At(x, y) == kInk ? '#' : (surface.At(x, y) == raster::kBlackPixel ? '.' : '?');
        rows.push_back(row);
    }
    return rows;
}

struct LineCase {
    const char* szName;
    int nWidth;
    raster::Nib eNib;
    int x0, y0, x1, y1;
    // One string per row of a 6-wide, 5-high surface, in Picture's notation.
    std::vector<std::string> picture; // 6 x 5
    // Names the case in test listings instead of dumping its bytes.
    friend void PrintTo(const LineCase& c, std::ostream* pOut) { *pOut << c.szName; }
};

class LineShape : public ::testing::TestWithParam<LineCase> {};

// Short aliases keep the case table readable.
constexpr raster::Nib Beside = raster::Nib::Beside;
constexpr raster::Nib Square = raster::Nib::Square;

TEST_P(LineShape, SetsExactlyTheContractsPixels)
{
    const LineCase& c = GetParam();
    raster::CSurface surface = BlackSurface(6, 5);
    raster::DrawLine(surface, raster::MakePen(c.nWidth, kGreen, c.eNib), c.x0, c.y0, c.x1, c.y1);
    EXPECT_EQ(Picture(surface), c.picture);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LineShape,
    ::testing::Values(
        LineCase{"HorizontalEndExcluded", 1, Beside, 1, 1, 4, 1, {"......", ".###..", "......", "......", "......"}},
        LineCase{"VerticalEndExcluded", 1, Beside, 2, 0, 2, 3, {"..#...", "..#...", "..#...", "......", "......"}},
        LineCase{"Diagonal", 1, Beside, 0, 0, 3, 3, {"#.....", ".#....", "..#...", "......", "......"}},
        LineCase{"DiagonalBackwards", 1, Beside, 3, 3, 0, 0, {"......", ".#....", "..#...", "...#..", "......"}},
        LineCase{"ShallowHalvesAwayFromStart", 1, Beside, 0, 0, 4, 1, {"##....", "..##..", "......", "......", "......"}},
        LineCase{"SteepHalvesAwayFromStart", 1, Beside, 0, 0, 1, 4, {"#.....", "#.....", ".#....", ".#....", "......"}},
        LineCase{"WideShallowTakesThePixelBelow", 2, Beside, 0, 0, 4, 1, {"##....", "####..", "..##..", "......", "......"}},
        LineCase{"WideSteepTakesThePixelRight", 2, Beside, 1, 0, 1, 3, {".##...", ".##...", ".##...", "......", "......"}},
        LineCase{"WideDiagonalIsXMajor", 2, Beside, 0, 0, 3, 3, {"#.....", "##....", ".##...", "..#...", "......"}},
        LineCase{"SinglePointDrawsNothing", 2, Beside, 2, 2, 2, 2, {"......", "......", "......", "......", "......"}},
        LineCase{"WidePixelBelowTheLastRowIsClipped", 2, Beside, 0, 4, 3, 4, {"......", "......", "......", "......", "###..."}},
        LineCase{"ThreeWideShallowTakesTwoPixelsBelow", 3, Beside, 0, 0, 4, 1, {"##....", "####..", "####..", "..##..", "......"}},
        LineCase{"ThreeWideSteepTakesTwoPixelsRight", 3, Beside, 1, 0, 1, 3, {".###..", ".###..", ".###..", "......", "......"}},
        LineCase{"FourWidePixelsBelowTheLastRowAreClipped", 4, Beside, 0, 3, 3, 3, {"......", "......", "......", "###...", "###..."}},
        LineCase{"FourWidePixelsRightOfTheLastColumnAreClipped", 4, Beside, 4, 0, 4, 2, {"....##", "....##", "......", "......", "......"}},
        // A square nib sets the square below and to the right of each pixel of the 1-pixel line.
        LineCase{"SquareShallow", 2, Square, 0, 0, 4, 1, {"###...", "#####.", "..###.", "......", "......"}},
        LineCase{"SquareSteep", 3, Square, 1, 0, 2, 4, {".###..", ".###..", ".####.", ".####.", "..###."}},
        LineCase{"SquareDiagonalBackwards", 2, Square, 3, 3, 0, 0, {"......", ".##...", ".###..", "..###.", "...##."}},
        LineCase{"SquareHorizontalReachesPastTheEnd", 3, Square, 0, 1, 3, 1, {"......", "#####.", "#####.", "#####.", "......"}},
        LineCase{"SquareClippedAtTheRightAndBottom", 4, Square, 4, 3, 5, 3, {"......", "......", "......", "....##", "....##"}},
        LineCase{"SquareSinglePointDrawsNothing", 4, Square, 2, 2, 2, 2, {"......", "......", "......", "......", "......"}}),
    [](const auto& info) { return std::string(info.param.szName); });

// Each LineTo starts at the previous end and leaves out its own end, so shared corners are set
// exactly once. (5,0), the final end, stays black.
TEST(Line, PolylineSegmentsMeetWithoutGapOrOverlap)
{
    raster::CSurface surface = BlackSurface(6, 5);
    const raster::Pen pen = raster::MakePen(1, kGreen);
    raster::CLinePainter painter(surface, pen);
    painter.MoveTo(0, 4);
    painter.LineTo(2, 2);
    painter.LineTo(5, 2);
    painter.LineTo(5, 0);
    const std::vector<std::string> expected = {"......", ".....#", "..####", ".#....", "#....."};
    EXPECT_EQ(Picture(surface), expected);
}

// The contract computed directly for every column or row of the surface, in 128-bit arithmetic,
// independently of the incremental stepping and the clipping of the real routine.
__extension__ using Int128 = __int128;

// For each column (or row) of the surface, the step index k is found directly. The minor offset is
// round(k·dMinor / steps) = (2k·dMinor + steps) / (2·steps). Ink goes on nPenWidth pixels toward
// increasing minor. With ends anywhere in the int range, deltas reach 2^32 and products 2^64,
// hence Int128.
raster::CSurface ReferenceLine(int nWidth, int nHeight, int nPenWidth, int x0, int y0, int x1, int y1)
{
    raster::CSurface surface = BlackSurface(nWidth, nHeight);
    const Int128 nDx = Int128{x1} - x0;
    const Int128 nDy = Int128{y1} - y0;
    const Int128 nAbsDx = nDx < 0 ? -nDx : nDx;
    const Int128 nAbsDy = nDy < 0 ? -nDy : nDy;
    const bool bXMajor = nAbsDx >= nAbsDy;
    const Int128 nSteps = bXMajor ? nAbsDx : nAbsDy;
    const Int128 nMinorDist = bXMajor ? nAbsDy : nAbsDx;
    const Int128 nMajor0 = bXMajor ? x0 : y0;
    const Int128 nMinor0 = bXMajor ? y0 : x0;
    // The sign of each delta fixes the direction of its step.
    const int nMajorStep = (bXMajor ? nDx : nDy) < 0 ? -1 : 1;
    const int nMinorStep = (bXMajor ? nDy : nDx) < 0 ? -1 : 1;
    const int nMajorLimit = bXMajor ? nWidth : nHeight;
    const int nMinorLimit = bXMajor ? nHeight : nWidth;
    // A zero-length line draws nothing.
    if (nSteps == 0)
        return surface;
    // Looping over surface columns rather than line steps keeps the cost tied to the surface size,
    // even for lines billions of steps long.
    for (int nMajor = 0; nMajor < nMajorLimit; ++nMajor) {
        const Int128 k = (Int128{nMajor} - nMajor0) * nMajorStep;
        // Requiring k < nSteps leaves out the end point, as in the contract.
        if (k < 0 || k >= nSteps)
            continue;
        const Int128 nOffset = (2 * k * nMinorDist + nSteps) / (2 * nSteps);
        for (int nSide = 0; nSide < nPenWidth; ++nSide) {
            const Int128 nMinor = nMinor0 + nMinorStep * nOffset + nSide;
            // Off-surface pixels are skipped one by one, so clipping never moves ink to the edge.
            if (nMinor < 0 || nMinor >= nMinorLimit)
                continue;
            const int x = bXMajor ? nMajor : static_cast<int>(nMinor);
            const int y = bXMajor ? static_cast<int>(nMinor) : nMajor;
            surface.Scanline(y)[x] = kInk;
        }
    }
    return surface;
}

struct Segment {
    int x0, y0, x1, y1;
};

void ExpectMatchesReference(const Segment& s, int nPenWidth)
{
    raster::CSurface actual = BlackSurface(16, 12);
    raster::DrawLine(actual, raster::MakePen(nPenWidth, kGreen), s.x0, s.y0, s.x1, s.y1);
    EXPECT_EQ(Picture(actual), Picture(ReferenceLine(16, 12, nPenWidth, s.x0, s.y0, s.x1, s.y1)))
        << "(" << s.x0 << "," << s.y0 << ") -> (" << s.x1 << "," << s.y1 << ") width " << nPenWidth;
}

TEST(LineClipping, FarAwayPointsAreClippedNeverClampedAndNeverOverflow)
{
    const Segment cases[] = {
        {3, 4, 10000000, 10000000},  {10000000, 10000000, 3, 4}, {5, 5, INT_MAX, INT_MAX},
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {INT_MAX, INT_MIN, INT_MIN, INT_MAX}, {5, INT_MIN, 6, INT_MAX},
        {INT_MIN, 6, INT_MAX, 5},    {-1, 3, 16, 3},              {0, -1, 0, 12},
        {-30000, 40000, 30000, -40000}, {2, 2, -5000000, 3},      {INT_MAX, 0, INT_MAX - 1, 7},
    };
    // A pen far wider than the surface is clipped like the line.
    for (const Segment& s : cases) {
        // A 40-pixel pen, far wider than the 16 x 12 surface, must be clipped the same way.
        for (int nPenWidth : {1, 2, 3, 4, 40})
            ExpectMatchesReference(s, nPenWidth);
    }
}

TEST(LineClipping, RandomLinesAnywhereInTheIntRangeMatchTheContract)
{
    // A fixed seed makes every failure reproducible.
    std::mt19937 rng(20261217);
    std::uniform_int_distribution<int> any(INT_MIN, INT_MAX);
    std::uniform_int_distribution<int> near(-40, 56);
    std::uniform_int_distribution<int> far(-100000000, 100000000);
    for (int i = 0; i < 6000; ++i) {
        // Mix the scales so that many lines cross the surface.
        auto pick = [&](int nKind) { return nKind == 0 ? any(rng) : nKind == 1 ? far(rng) : near(rng); };
        // The two endpoints draw their scales independently, cycling through all nine pairings of
        // the int range, far and near.
        const int nKindA = i % 3;
        const int nKindB = (i / 3) % 3;
        const Segment s{pick(nKindA), pick(nKindA), pick(nKindB), pick(nKindB)};
        ExpectMatchesReference(s, 1 + i % 4);
    }
}

TEST(LineClipping, APartlyHiddenLineEqualsTheSameLineOnALargerSurfaceCropped)
{
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> coord(-30, 45);
    // Coordinates from -30 to 45 shifted by 40 stay inside the 96 x 92 surface, so the large
    // drawing is never clipped.
    constexpr int kMargin = 40;
    for (int i = 0; i < 4000; ++i) {
        const int x0 = coord(rng), y0 = coord(rng), x1 = coord(rng), y1 = coord(rng);
        const raster::Pen pen = raster::MakePen(1 + i % 4, kGreen);
        raster::CSurface small = BlackSurface(16, 12);
        raster::DrawLine(small, pen, x0, y0, x1, y1);
        raster::CSurface large = BlackSurface(16 + 2 * kMargin, 12 + 2 * kMargin);
        raster::DrawLine(large, pen, x0 + kMargin, y0 + kMargin, x1 + kMargin, y1 + kMargin);
        raster::CSurface cropped = BlackSurface(16, 12);
        // Copies the margin-offset window back to a 16 x 12 surface for comparison.
        reference::Blit(cropped, 0, 0, 16, 12, large, kMargin, kMargin, reference::RasterOp::Copy);
        ASSERT_EQ(Picture(small), Picture(cropped)) << x0 << "," << y0 << " -> " << x1 << "," << y1;
    }
}

// The square nib's contract computed directly for every pixel of the surface: it is set when the
// pixel of some step of the 1-pixel line lies at most n - 1 above and to the left of it. Only the
// steps whose major coordinate lies within n - 1 of the pixel's can, so each pixel looks at n steps.
raster::CSurface ReferenceSquareLine(int nWidth, int nHeight, int nPenWidth, int x0, int y0, int x1, int y1)
{
    raster::CSurface surface = BlackSurface(nWidth, nHeight);
    const Int128 nDx = Int128{x1} - x0;
    const Int128 nDy = Int128{y1} - y0;
    const bool bXMajor = (nDx < 0 ? -nDx : nDx) >= (nDy < 0 ? -nDy : nDy);
    const Int128 nMajorDelta = bXMajor ? nDx : nDy;
    const Int128 nMinorDelta = bXMajor ? nDy : nDx;
    const Int128 nSteps = nMajorDelta < 0 ? -nMajorDelta : nMajorDelta;
    const Int128 nMinorDist = nMinorDelta < 0 ? -nMinorDelta : nMinorDelta;
    const int nMajorStep = nMajorDelta < 0 ? -1 : 1;
    const int nMinorStep = nMinorDelta < 0 ? -1 : 1;
    if (nSteps == 0)
        return surface;
    for (int y = 0; y < nHeight; ++y) {
        for (int x = 0; x < nWidth; ++x) {
            const Int128 nMajor = bXMajor ? x : y;
            const Int128 nMinor = bXMajor ? y : x;
            // A pixel is inked if, within the last nPenWidth steps of the major axis, the line's
            // 1-pixel position lies at most nPenWidth - 1 before it on the minor axis.
            for (int nBack = 0; nBack < nPenWidth; ++nBack) {
                const Int128 k = (nMajor - nBack - (bXMajor ? x0 : y0)) * nMajorStep;
                if (k < 0 || k >= nSteps)
                    continue;
                const Int128 nStepMinor = (bXMajor ? y0 : x0) + nMinorStep * ((2 * k * nMinorDist + nSteps) / (2 * nSteps));
                if (nStepMinor <= nMinor && nMinor < nStepMinor + nPenWidth)
                    surface.Scanline(y)[x] = kInk;
            }
        }
    }
    return surface;
}

TEST(LineClipping, SquareNibLinesAnywhereMatchTheContract)
{
    const Segment cases[] = {
        {3, 4, 10000000, 10000000}, {10000000, 10000000, 3, 4},  {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
        {INT_MAX, INT_MIN, INT_MIN, INT_MAX}, {5, INT_MIN, 6, INT_MAX}, {-1, 3, 16, 3}, {2, 2, -5000000, 3},
    };
    std::vector<Segment> vSegments(std::begin(cases), std::end(cases));
    std::mt19937 rng(2027);
    std::uniform_int_distribution<int> near(-40, 56);
    std::uniform_int_distribution<int> any(INT_MIN, INT_MAX);
    for (int i = 0; i < 3000; ++i) {
        // One point in five is drawn from the whole int range. The other endpoint always lands
        // near the surface, so most lines cross it.
        auto pick = [&] { return i % 5 == 0 ? any(rng) : near(rng); };
        vSegments.push_back({pick(), pick(), near(rng), near(rng)});
    }
    for (std::size_t i = 0; i < vSegments.size(); ++i) {
        const Segment& s = vSegments[i];
        // Width 1 is left out because a square nib that wide is the 1-pixel line already covered
        // above.
        for (int nPenWidth : {2, 3, 4, 7}) {
            raster::CSurface actual = BlackSurface(16, 12);
            raster::DrawLine(actual, raster::MakePen(nPenWidth, kGreen, raster::Nib::Square), s.x0, s.y0, s.x1, s.y1);
            ASSERT_EQ(Picture(actual), Picture(ReferenceSquareLine(16, 12, nPenWidth, s.x0, s.y0, s.x1, s.y1)))
                << "(" << s.x0 << "," << s.y0 << ") -> (" << s.x1 << "," << s.y1 << ") width " << nPenWidth;
        }
    }
}

} // namespace
