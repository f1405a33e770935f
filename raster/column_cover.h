#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>

namespace raster {

// What DrawColumnPolyline sets in one column, worked out from the polyline alone, so that a caller
// who redraws a polyline can touch only the pixels that change. Column x is that of rows[x], as
// for DrawColumnPolyline with nFirstX = 0.
//
// Calls fn(nTop, nBottom) for each piece of rows nTop .. nBottom - 1 that some segment sets in
// column x with a pen nPenWidth pixels wide, before clipping to any surface, in order along the
// polyline: the piece of each segment that ends next to where the next one's begins comes just
// before it. A column holds at most nPenWidth + 1 pieces.
template <typename Fn>
void ForEachPieceOfColumn(std::span<const int> rows, std::size_t x, int nPenWidth, Fn&& fn)
{
    if (rows.size() < 2 || x >= rows.size())
        return;
    const auto nPen = static_cast<std::size_t>(nPenWidth);
    // A steep segment from column j sets its first half in columns j .. j + pen - 1 and its second
    // in j + 1 .. j + pen; a flat one sets pen rows from its start point, in column j alone.
    const std::size_t nFirst = x >= nPen ? x - nPen : 0;
    const std::size_t nLast = std::min(x, rows.size() - 2);
    for (std::size_t j = nFirst; j <= nLast; ++j) {
        const std::int64_t y0 = rows[j];
        const std::int64_t nDy = std::int64_t{rows[j + 1]} - y0;
        if (nDy >= -1 && nDy <= 1) {
            if (j == x)
                fn(y0, y0 + nPenWidth);
            continue;
        }
        const std::int64_t nMid = ((nDy < 0 ? -nDy : nDy) + 1) / 2;
        const bool bFirstHalf = x - j < nPen;
        const bool bSecondHalf = x > j;
        if (nDy > 0) {
            if (bFirstHalf)
                fn(y0, y0 + nMid);
            if (bSecondHalf)
                fn(y0 + nMid, y0 + nDy);
        } else {
            if (bFirstHalf)
                fn(y0 - nMid + 1, y0 + 1);
            if (bSecondHalf)
                fn(y0 + nDy + 1, y0 - nMid + 1);
        }
    }
}

// The rows that DrawColumnPolyline sets in column x of a surface nHeight tall, held as the span
// from the first to the last of them: rows nTop .. nBottom - 1, empty when nTop >= nBottom. When
// bGaps is false every row of the span is set; when it is true some between may not be.
struct ColumnCover {
    int nTop = 0;
    int nBottom = 0;
    bool bGaps = false;
    [[nodiscard]] bool IsEmpty() const { return nTop >= nBottom; }
};

namespace detail {

// Collects the pieces of one column in order along the polyline into the span from the first row
// to the last, noting when a piece neither overlaps nor touches the one before it: only then can
// rows between be left unset.
class CColumnPieces {
public:
    void Add(std::int64_t nTop, std::int64_t nBottom)
    {
        if (!m_bAny) {
            m_nTop = nTop;
            m_nBottom = nBottom;
            m_bAny = true;
        } else {
            m_bGaps = m_bGaps || nTop > m_nLastBottom || nBottom < m_nLastTop;
            m_nTop = std::min(m_nTop, nTop);
            m_nBottom = std::max(m_nBottom, nBottom);
        }
        m_nLastTop = nTop;
        m_nLastBottom = nBottom;
    }

    // Field by field: a whole struct built on the stack and copied out stalls the store queue.
    void Cover(std::int64_t nHeight, ColumnCover& cover) const
    {
        const int nTop = m_bAny ? static_cast<int>(std::clamp<std::int64_t>(m_nTop, 0, nHeight)) : 0;
        const int nBottom = m_bAny ? static_cast<int>(std::clamp<std::int64_t>(m_nBottom, 0, nHeight)) : 0;
        cover.nTop = nTop;
        cover.nBottom = nBottom;
        cover.bGaps = m_bGaps && nTop < nBottom;
    }

private:
    std::int64_t m_nTop = 0, m_nBottom = 0, m_nLastTop = 0, m_nLastBottom = 0;
    bool m_bAny = false, m_bGaps = false;
};

// The pen two pixels wide, the plot's own on a screen of standard resolution. Column x holds at
// most three pieces: the second half of segment x - 2 and the whole of segment x - 1 when they are
// steep, and the start of segment x. Each steep segment's rows end next to the next segment's
// start point, where the next one's begin, so the first touches the second and the second the
// third: only the first and the third, with no second between, can leave a gap.
inline void CoverColumnsPen2(std::span<const int> rows, int nHeight, std::span<ColumnCover> covers)
{
    const std::size_t nColumns = rows.size();
    // An absent piece is an empty span that no minimum or maximum takes from.
    constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::max();
    struct Piece {
        std::int64_t nTop = kNone, nBottom = -kNone;
        [[nodiscard]] bool IsThere() const { return nTop != kNone; }
    };
    Piece secondBefore; // the second half of segment x - 2, when steep
    Piece wholeLast;    // all of segment x - 1, when steep
    Piece secondLast;   // the second half of segment x - 1, when steep
    const std::int64_t nLimit = nHeight;
    for (std::size_t x = 0; x < nColumns; ++x) {
        Piece start;  // what segment x sets in its own column
        Piece whole;
        Piece second;
        if (x + 1 < nColumns) {
            const std::int64_t y0 = rows[x];
            const std::int64_t nDy = std::int64_t{rows[x + 1]} - y0;
            if (nDy >= -1 && nDy <= 1) {
                start = {y0, y0 + 2};
            } else {
                const std::int64_t nMid = ((nDy < 0 ? -nDy : nDy) + 1) / 2;
                if (nDy > 0) {
                    start = {y0, y0 + nMid};
                    second = {y0 + nMid, y0 + nDy};
                    whole = {y0, y0 + nDy};
                } else {
                    start = {y0 - nMid + 1, y0 + 1};
                    second = {y0 + nDy + 1, y0 - nMid + 1};
                    whole = {y0 + nDy + 1, y0 + 1};
                }
            }
        }
        const std::int64_t nTop = std::min({secondBefore.nTop, wholeLast.nTop, start.nTop});
        const std::int64_t nBottom = std::max({secondBefore.nBottom, wholeLast.nBottom, start.nBottom});
        const bool bGaps = secondBefore.IsThere() && !wholeLast.IsThere() && start.IsThere() &&
                           (start.nTop > secondBefore.nBottom || start.nBottom < secondBefore.nTop);
        ColumnCover& cover = covers[x];
        cover.nTop = nTop == kNone ? 0 : static_cast<int>(std::clamp<std::int64_t>(nTop, 0, nLimit));
        cover.nBottom = nTop == kNone ? 0 : static_cast<int>(std::clamp<std::int64_t>(nBottom, 0, nLimit));
        cover.bGaps = bGaps && cover.nTop < cover.nBottom;
        secondBefore = secondLast;
        wholeLast = whole;
        secondLast = second;
    }
}

// Any pen width, column by column.
inline void CoverColumnsAnyPen(std::span<const int> rows, int nPenWidth, int nHeight, std::span<ColumnCover> covers)
{
    for (std::size_t x = 0; x < rows.size(); ++x) {
        CColumnPieces pieces;
        ForEachPieceOfColumn(rows, x, nPenWidth, [&](std::int64_t nTop, std::int64_t nBottom) { pieces.Add(nTop, nBottom); });
        pieces.Cover(nHeight, covers[x]);
    }
}

} // namespace detail

// Fills covers[x] for every column x of the polyline (covers must be as long as rows), going over
// each segment once.
inline void CoverColumns(std::span<const int> rows, int nPenWidth, int nHeight, std::span<ColumnCover> covers)
{
    if (nPenWidth == 2)
        detail::CoverColumnsPen2(rows, nHeight, covers);
    else
        detail::CoverColumnsAnyPen(rows, nPenWidth, nHeight, covers);
}

} // namespace raster
