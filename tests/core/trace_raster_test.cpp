#include "engine/trace_raster.h"
#include "reference_render.h"

#include "raster/column_cover.h"
#include "raster/operations.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int kHeight = 16;
constexpr std::uint8_t kTraceBit = 1u << 0;
constexpr std::uint8_t kOtherTraceBit = 1u << 3;
constexpr raster::Colorref kGreen = 0x0000FF00;
constexpr raster::Colorref kYellow = 0x0000FFFF;

[[nodiscard]] std::vector<int> Flat(int nRow, std::size_t nWidth = 8)
{
    return std::vector<int>(nWidth, nRow);
}

// The rows of a layer 37 columns wide (more than a vector loop takes at once, and not a multiple of
// it) that begins and ends with the four rows given: with the 2-pixel pen, a column with gaps lies
// as near each end as one can.
[[nodiscard]] std::vector<int> WithEnds(std::vector<int> vEnd)
{
    std::vector<int> vRows = vEnd;
    vRows.insert(vRows.end(), 37 - 2 * vEnd.size(), vEnd.back());
    vRows.insert(vRows.end(), vEnd.begin(), vEnd.end());
    return vRows;
}

// One redraw of a trace: the rows it was drawn through, then those it is drawn through with the same
// pen; and the covers of one column before and after, which show what the case is named for.
struct RedrawCase {
    const char* szName;
    std::vector<int> vWas;
    std::vector<int> vNow;
    int nPenWidth;
    raster::Nib eNib;
    std::size_t nColumn;
    raster::ColumnCover was;
    raster::ColumnCover now;
    // Names the case in test listings instead of dumping its bytes.
    friend void PrintTo(const RedrawCase& c, std::ostream* pOut) { *pOut << c.szName; }
};

[[nodiscard]] std::string CoverText(const raster::ColumnCover& cover)
{
    return std::to_string(cover.nTop) + ".." + std::to_string(cover.nBottom) + (cover.bGaps ? " with gaps" : "");
}

[[nodiscard]] std::string CoverOf(const std::vector<int>& vRows, const RedrawCase& c)
{
    raster::CColumnCovers covers(vRows.size());
    raster::CoverColumns(vRows, c.nPenWidth, c.eNib, kHeight, covers.Span());
    return CoverText(covers[c.nColumn]);
}

// The coverage bits that are not the trace's: a redraw must leave them as they are.
[[nodiscard]] std::uint8_t OtherBits(std::size_t x, int y)
{
    const std::size_t nY = static_cast<std::size_t>(y);
    return static_cast<std::uint8_t>(((x + nY) % 3 == 0 ? CCoverage::kBackgroundBit : 0) |
                                     ((x * nY) % 4 == 1 ? kOtherTraceBit : 0));
}

class TraceRedraw : public ::testing::TestWithParam<RedrawCase> {};

// After the second drawing the trace's coverage bit is set exactly where the plain polyline is, every
// other bit is as it was, and the composite pixel is the colour of its coverage byte: in the same
// colour, through the columns whose covers changed, and in a new colour, through every column.
TEST_P(TraceRedraw, SetsTheTracesBitExactlyWhereThePolylineIs)
{
    const RedrawCase& c = GetParam();
    ASSERT_EQ(c.vWas.size(), c.vNow.size());
    ASSERT_EQ(CoverOf(c.vWas, c), CoverText(c.was));
    ASSERT_EQ(CoverOf(c.vNow, c), CoverText(c.now));
    const std::size_t nWidth = c.vNow.size();
    // A colour for each coverage byte, so that a composite pixel tells its byte.
    BitColours aColours{};
    for (std::size_t nBits = 0; nBits < aColours.size(); ++nBits)
        aColours[nBits] = raster::kBlackPixel | static_cast<raster::Pixel>(nBits * 0x010101u);

    for (const bool bRecolour : {false, true}) {
        CCoverage coverage;
        ASSERT_TRUE(coverage.Make(static_cast<int>(nWidth), kHeight));
        std::vector<raster::Pixel> vComposite(nWidth * kHeight);
        for (std::size_t x = 0; x < nWidth; ++x) {
            for (int y = 0; y < kHeight; ++y) {
                coverage.Column(x)[y] = OtherBits(x, y);
                vComposite[static_cast<std::size_t>(y) * nWidth + x] = aColours[OtherBits(x, y)];
            }
        }
        const CompositeTarget target{coverage, vComposite.data(), nWidth, aColours};
        CTraceRaster trace(kTraceBit);
        ASSERT_TRUE(trace.Make(static_cast<int>(nWidth), kHeight));
        std::vector<int> vRows = c.vWas;
        trace.Redraw(vRows, raster::MakePen(c.nPenWidth, kGreen, c.eNib), target);
        const raster::Pen pen = raster::MakePen(c.nPenWidth, bRecolour ? kYellow : kGreen, c.eNib);
        vRows = c.vNow;
        trace.Redraw(vRows, pen, target);

        raster::CSurface expected = raster::CSurface::Make(static_cast<int>(nWidth), kHeight);
        raster::FillBlack(expected, expected.Bounds());
        reference::DrawPolyline(expected, pen, 0, c.vNow);
        EXPECT_EQ(reference::FirstDifference(trace.DrawLayer(), expected), "") << "recoloured " << bRecolour;
        std::string szFirstDifference;
        for (std::size_t x = 0; x < nWidth && szFirstDifference.empty(); ++x) {
            for (int y = 0; y < kHeight && szFirstDifference.empty(); ++y) {
                const bool bSet = expected.At(static_cast<int>(x), y) != raster::kBlackPixel;
                const auto nBits = static_cast<std::uint8_t>(OtherBits(x, y) | (bSet ? kTraceBit : 0));
                const raster::Pixel nPixel = vComposite[static_cast<std::size_t>(y) * nWidth + x];
                if (coverage.Column(x)[y] != nBits || nPixel != aColours[nBits])
                    szFirstDifference = "column " + std::to_string(x) + " row " + std::to_string(y) + ": coverage " +
                                        std::to_string(coverage.Column(x)[y]) + ", expected " + std::to_string(nBits);
            }
        }
        EXPECT_EQ(szFirstDifference, "") << "recoloured " << bRecolour;
    }
}

constexpr raster::Nib kBeside = raster::Nib::Beside;
constexpr raster::Nib kSquare = raster::Nib::Square;

// The plot's pens: two pixels beside the line on a screen of standard resolution, a square nib as
// wide as twice the scale above it.
INSTANTIATE_TEST_SUITE_P(
    Runs, TraceRedraw,
    ::testing::Values(
        RedrawCase{"OverlapMovingDown", Flat(5), Flat(6), 2, kBeside, 3, {5, 7}, {6, 8}},
        RedrawCase{"OverlapMovingUp", Flat(6), Flat(5), 2, kBeside, 3, {6, 8}, {5, 7}},
        RedrawCase{"TouchMovingDown", Flat(5), Flat(7), 2, kBeside, 3, {5, 7}, {7, 9}},
        RedrawCase{"TouchMovingUp", Flat(7), Flat(5), 2, kBeside, 3, {7, 9}, {5, 7}},
        RedrawCase{"ApartMovingDown", Flat(3), Flat(9), 2, kBeside, 3, {3, 5}, {9, 11}},
        RedrawCase{"ApartMovingUp", Flat(9), Flat(3), 2, kBeside, 3, {9, 11}, {3, 5}},
        RedrawCase{"SameTopLonger", Flat(5), {5, 5, 5, 5, 12, 12, 12, 12}, 2, kBeside, 3, {5, 7}, {5, 9}},
        RedrawCase{"SameBottomTaller", Flat(5), {6, 6, 6, 6, 0, 0, 0, 0}, 2, kBeside, 3, {5, 7}, {4, 7}},
        RedrawCase{"GrowsAround", Flat(6), {2, 10, 2, 10, 2, 10, 2, 10}, 2, kBeside, 3, {6, 8}, {2, 11}},
        RedrawCase{"ShrinksInside", {2, 10, 2, 10, 2, 10, 2, 10}, Flat(6), 2, kBeside, 3, {2, 11}, {6, 8}},
        RedrawCase{"FromAboveTheLayer", Flat(-40), Flat(5), 2, kBeside, 3, {0, 0}, {5, 7}},
        RedrawCase{"ToBelowTheLayer", Flat(5), Flat(40), 2, kBeside, 3, {5, 7}, {16, 16}},
        RedrawCase{"CutByTheBottomEdge", Flat(10), Flat(15), 2, kBeside, 3, {10, 12}, {15, 16}},
        RedrawCase{"GapsBeforeOnly", {0, 10, 11, 11, 11, 11, 11, 11}, {12, 12, 5, 5, 5, 5, 5, 5}, 2, kBeside, 2,
                   {5, 13, true}, {5, 13}},
        RedrawCase{"GapsAfterOnly", {12, 12, 5, 5, 5, 5, 5, 5}, {0, 10, 11, 11, 11, 11, 11, 11}, 2, kBeside, 2,
                   {5, 13}, {5, 13, true}},
        RedrawCase{"GapsBeforeAndAfterInTheSameSpan", {0, 3, 4, 3, 3, 3, 3, 3}, {0, 4, 5, 3, 3, 3, 3, 3}, 2, kBeside, 2,
                   {2, 6, true}, {2, 6, true}},
        RedrawCase{"GapsBeforeAndAfterInOtherSpans", {0, 10, 11, 11, 11, 11, 11, 11}, {3, 13, 14, 14, 14, 14, 14, 14},
                   2, kBeside, 2, {5, 13, true}, {8, 16, true}},
        RedrawCase{"GapsNearBothEndsOfAWideLayer", WithEnds({0, 3, 4, 3}), WithEnds({0, 4, 5, 3}), 2, kBeside, 35,
                   {2, 6, true}, {2, 6, true}},
        RedrawCase{"SquareNibOverlap", Flat(5), Flat(7), 4, kSquare, 3, {5, 9}, {7, 11}},
        RedrawCase{"SquareNibTouch", Flat(3), Flat(7), 4, kSquare, 3, {3, 7}, {7, 11}},
        RedrawCase{"SquareNibApart", Flat(2), Flat(9), 4, kSquare, 3, {2, 6}, {9, 13}}),
    [](const auto& info) { return std::string(info.param.szName); });

} // namespace
