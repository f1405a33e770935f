#include "raster/column_cover.h"
#include "raster/operations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <random>
#include <vector>

namespace {

constexpr raster::Colorref kGreen = 0x0000FF00;

// Random polylines, mostly near a small surface and sometimes anywhere in int, against what
// DrawColumnPolyline sets, column by column: the cover's span holds exactly the set rows when it
// claims no gaps and at least them otherwise, and the pieces set exactly those rows.
TEST(ColumnCover, DescribesWhatThePolylineSetsInEachColumn)
{
    constexpr int kWidth = 19;
    constexpr int kHeight = 13;
    std::mt19937 rng(2026);
    std::uniform_int_distribution<int> near(-20, 32);
    std::uniform_int_distribution<int> any(INT_MIN, INT_MAX);
    std::uniform_int_distribution<int> kind(0, 7);
    int nGapped = 0;
    for (int i = 0; i < 6000; ++i) {
        std::vector<int> rows(1 + i % kWidth);
        // Smooth runs, as plotted functions give, with steep jumps and far-off rows among them.
        int y = near(rng);
        for (int& row : rows) {
            const int nKind = kind(rng);
            y = nKind == 0 ? any(rng) : nKind == 1 ? near(rng) : std::clamp(y + nKind - 4, -40, 50);
            row = y;
        }
        const int nPenWidth = 1 + i % 6;
        raster::CSurface drawn = raster::CSurface::Make(kWidth, kHeight);
        raster::FillBlack(drawn, drawn.Bounds());
        raster::DrawColumnPolyline(drawn, raster::MakePen(nPenWidth, kGreen), 0, rows);
        std::vector<raster::ColumnCover> covers(rows.size());
        raster::CoverColumns(rows, nPenWidth, kHeight, covers);

        for (std::size_t x = 0; x < rows.size(); ++x) {
            const raster::ColumnCover cover = covers[x];
            std::vector<bool> fromPieces(kHeight, false);
            raster::ForEachPieceOfColumn(rows, x, nPenWidth, [&](std::int64_t nTop, std::int64_t nBottom) {
                for (std::int64_t r = std::max<std::int64_t>(nTop, 0); r < std::min<std::int64_t>(nBottom, kHeight); ++r)
                    fromPieces[static_cast<std::size_t>(r)] = true;
            });
            nGapped += cover.bGaps ? 1 : 0;
            for (int r = 0; r < kHeight; ++r) {
                const bool bSet = drawn.At(static_cast<int>(x), r) != raster::kBlackPixel;
                const bool bInSpan = r >= cover.nTop && r < cover.nBottom;
                ASSERT_EQ(fromPieces[static_cast<std::size_t>(r)], bSet) << "case " << i << " column " << x << " row " << r;
                if (cover.bGaps)
                    ASSERT_TRUE(bInSpan || !bSet) << "case " << i << " column " << x << " row " << r;
                else
                    ASSERT_EQ(bInSpan, bSet) << "case " << i << " column " << x << " row " << r;
            }
        }
    }
    // The cases reach columns whose pieces lie apart, not only single runs.
    EXPECT_GT(nGapped, 0);
}

} // namespace
