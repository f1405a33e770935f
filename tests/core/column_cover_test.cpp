#include "raster/column_cover.h"
#include "raster/operations.h"
#include "reference_render.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <random>
#include <vector>

namespace {

constexpr raster::Colorref kGreen = 0x0000FF00;

constexpr int kWidth = 19;
constexpr int kHeight = 13;

// Random polylines of up to kWidth points, mostly near a surface kWidth x kHeight and sometimes
// anywhere in int: smooth runs, as plotted functions give, with steep jumps and far-off rows among
// them.
class CRandomPolylines {
public:
    explicit CRandomPolylines(unsigned nSeed) : m_rng(nSeed) {}

    std::vector<int> Next(std::size_t nPoints)
    {
        std::vector<int> rows(nPoints);
        int y = m_near(m_rng);
        for (int& row : rows) {
            const int nKind = m_kind(m_rng);
            y = nKind == 0 ? m_any(m_rng) : nKind == 1 ? m_near(m_rng) : std::clamp(y + nKind - 4, -40, 50);
            row = y;
        }
        return rows;
    }

private:
    std::mt19937 m_rng;
    std::uniform_int_distribution<int> m_near{-20, 32};
    std::uniform_int_distribution<int> m_any{INT_MIN, INT_MAX};
    std::uniform_int_distribution<int> m_kind{0, 7};
};

// Against what DrawLine from each point to the next sets, with either nib, column by column: the
// cover's span holds exactly the set rows when it claims no gaps and at least them otherwise, and
// the pieces set exactly those rows. A square nib never leaves gaps.
TEST(ColumnCover, DescribesWhatThePolylineSetsInEachColumn)
{
    CRandomPolylines polylines(2026);
    int nGapped = 0;
    for (int i = 0; i < 12000; ++i) {
        const std::vector<int> rows = polylines.Next(static_cast<std::size_t>(1 + i % kWidth));
        const int nPenWidth = 1 + i % 6;
        const raster::Nib eNib = (i / 6) % 2 == 0 ? raster::Nib::Beside : raster::Nib::Square;
        raster::CSurface drawn = raster::CSurface::Make(kWidth, kHeight);
        raster::FillBlack(drawn, drawn.Bounds());
        reference::DrawPolyline(drawn, raster::MakePen(nPenWidth, kGreen, eNib), 0, rows);
        raster::CColumnCovers covers(rows.size());
        raster::CoverColumns(rows, nPenWidth, eNib, kHeight, covers.Span());

        for (std::size_t x = 0; x < rows.size(); ++x) {
            const raster::ColumnCover cover = covers[x];
            std::vector<bool> fromPieces(kHeight, false);
            raster::ForEachPieceOfColumn(rows, x, nPenWidth, eNib, [&](std::int64_t nTop, std::int64_t nBottom) {
                for (std::int64_t r = std::max<std::int64_t>(nTop, 0); r < std::min<std::int64_t>(nBottom, kHeight); ++r)
                    fromPieces[static_cast<std::size_t>(r)] = true;
            });
            nGapped += cover.bGaps ? 1 : 0;
            ASSERT_FALSE(cover.bGaps && eNib == raster::Nib::Square) << "case " << i << " column " << x;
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

// The plot's own pen has a pass of its own that looks at each segment once; it must give exactly
// the covers of the general walk over each column's pieces.
TEST(ColumnCover, TheTwoPixelPenPassEqualsTheGeneralWalk)
{
    CRandomPolylines polylines(17);
    for (int i = 0; i < 6000; ++i) {
        const std::vector<int> rows = polylines.Next(static_cast<std::size_t>(1 + i % kWidth));
        raster::CColumnCovers fast(rows.size());
        raster::CColumnCovers general(rows.size());
        raster::detail::CoverColumnsPen2(rows, kHeight, fast.Span());
        raster::detail::CoverColumnsAnyPen(rows, 2, raster::Nib::Beside, kHeight, general.Span());
        ASSERT_EQ(fast, general) << "case " << i;
    }
}

// The vector pass for the plot's own pen must give exactly the plain pass's covers wherever it
// takes the rows, at every length (its first two columns and its last come from the plain pass),
// and must leave rows beyond its limit to the plain pass: a table of lengths and rows at and just
// past the limit, where its 32-bit sums would otherwise be near the end of int, then random
// polylines near the surface.
TEST(ColumnCover, TheVectorPassEqualsThePlainPassAndLeavesFarRowsToIt)
{
    constexpr int kLimit = raster::detail::kVectorRowLimit;
    struct Case {
        std::vector<int> rows;
        bool bTaken;
    };
    const Case cases[] = {
        {{3}, true},
        {{3, 9}, true},
        {{3, 9, -4}, true},
        {{3, 9, -4, 2}, true},
        {{3, 9, -4, 2, 2}, true},
        {{5, 6, 4, 100, -100, 7, 7, 8}, true},
        {{kLimit, -kLimit, kLimit, -kLimit, kLimit, -kLimit}, true},
        {{-kLimit, -kLimit + 1, 0, 6, kLimit - 1, kLimit}, true},
        {{kLimit + 1, 0, 0, 0, 0}, false},
        {{0, 0, 0, 0, -kLimit - 1}, false},
        {{0, 0, INT_MAX, 0, 0, 0}, false},
        {{INT_MIN, INT_MAX, 0, 1, 2}, false},
    };
    for (const Case& c : cases) {
        for (int nHeight : {kHeight, 1, INT_MAX}) {
            raster::CColumnCovers vector(c.rows.size());
            for (std::size_t x = 0; x < c.rows.size(); ++x)
                vector.Span().Set(x, raster::ColumnCover{-7, -7, true});
            raster::CColumnCovers plain(c.rows.size());
            raster::detail::CoverColumnsPen2(c.rows, nHeight, plain.Span());
            const raster::CColumnCovers untouched = vector;
            ASSERT_EQ(raster::detail::CoverColumnsPen2Vector(c.rows, nHeight, vector.Span()), c.bTaken)
                << "rows from " << c.rows.front() << ", height " << nHeight;
            EXPECT_EQ(vector, c.bTaken ? plain : untouched) << "rows from " << c.rows.front() << ", height " << nHeight;
        }
    }

    std::mt19937 rng(21);
    std::uniform_int_distribution<int> near(-30, 45);
    std::uniform_int_distribution<int> kind(0, 5);
    for (int i = 0; i < 20000; ++i) {
        std::vector<int> rows(static_cast<std::size_t>(1 + i % 40));
        int y = near(rng);
        for (int& row : rows) {
            const int nKind = kind(rng);
            y = nKind == 0 ? near(rng) : std::clamp(y + nKind - 3, -30, 45);
            row = y;
        }
        raster::CColumnCovers vector(rows.size());
        raster::CColumnCovers plain(rows.size());
        raster::detail::CoverColumnsPen2(rows, kHeight, plain.Span());
        ASSERT_TRUE(raster::detail::CoverColumnsPen2Vector(rows, kHeight, vector.Span()));
        ASSERT_EQ(vector, plain) << "case " << i;
    }
}

} // namespace
