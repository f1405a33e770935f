#pragma once

#include "raster/pen.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace raster {

// Rows nTop .. nBottom - 1 of one column, in 64 bits so that rows near the ends of int can be
// widened without overflow; empty when nTop >= nBottom.
struct RowRun {
    std::int64_t nTop = 0;
    std::int64_t nBottom = 0;
    [[nodiscard]] constexpr bool IsEmpty() const { return nTop >= nBottom; }
};

// The column rule: what DrawLine sets with a 1-pixel pen for the segment from (j, y0) to
// (j + 1, y1), split by column. A segment with |y1 - y0| <= 1 steps along x and sets its start point
// alone, in column j. A steeper one steps along y, |y1 - y0| rows, and as DrawLine takes halves
// away from the start point, the first ceil(|y1 - y0| / 2) of its rows lie in column j and the
// rest in column j + 1, always next to the end point, where the following segment begins.
//
// This is the one statement of the rule; the column covers below and the engine's redraw follow
// it, and the tests hold it to DrawLine.
struct SegmentColumns {
    bool bSteep = false; // steps along y, so a wide pen widens it to the right rather than down
    RowRun start;        // in column j
    RowRun next;         // in column j + 1; empty unless steep
};

[[nodiscard]] constexpr SegmentColumns ColumnsOfSegment(std::int64_t y0, std::int64_t y1)
{
    const std::int64_t nDy = y1 - y0;
    if (nDy >= -1 && nDy <= 1)
        return {false, {y0, y0 + 1}, {}};
    const std::int64_t nMid = ((nDy < 0 ? -nDy : nDy) + 1) / 2;
    if (nDy > 0)
        return {true, {y0, y0 + nMid}, {y0 + nMid, y1}};
    return {true, {y0 - nMid + 1, y0 + 1}, {y1 + 1, y0 - nMid + 1}};
}

// Calls fn(nTop, nBottom) for each piece of rows nTop .. nBottom - 1 that the polyline through
// (x, rows[x]) sets in column x with a pen nPenWidth pixels wide (DrawLine's pen rule on the column
// rule above), before clipping to any surface, in order along the polyline: the piece of each
// segment that ends next to where the next one's begins comes just before it. A column holds at
// most 2 nPenWidth pieces.
template <typename Fn>
void ForEachPieceOfColumn(std::span<const int> rows, std::size_t x, int nPenWidth, Nib eNib, Fn&& fn)
{
    if (rows.size() < 2 || x >= rows.size())
        return;
    const auto nPen = static_cast<std::size_t>(nPenWidth);
    // With either nib a segment from column j sets its start piece in columns j .. j + pen - 1 and
    // its next piece in j + 1 .. j + pen, except that Nib::Beside sets a flat segment's start in
    // column j alone, pen rows tall. Nib::Square makes every piece pen - 1 rows taller.
    const std::int64_t nTaller = eNib == Nib::Square ? nPenWidth - 1 : 0;
    const std::size_t nFirst = x >= nPen ? x - nPen : 0;
    const std::size_t nLast = std::min(x, rows.size() - 2);
    for (std::size_t j = nFirst; j <= nLast; ++j) {
        const SegmentColumns segment = ColumnsOfSegment(rows[j], rows[j + 1]);
        if (!segment.bSteep && eNib == Nib::Beside) {
            if (j == x)
                fn(segment.start.nTop, segment.start.nTop + nPenWidth);
            continue;
        }
        if (x - j < nPen)
            fn(segment.start.nTop, segment.start.nBottom + nTaller);
        if (segment.bSteep && x > j)
            fn(segment.next.nTop, segment.next.nBottom + nTaller);
    }
}

// The rows that the polyline sets in column x of a surface nHeight tall, held as the span from the
// first to the last of them: rows nTop .. nBottom - 1, empty when nTop >= nBottom. When bGaps is
// false every row of the span is set; when it is true some between may not be.
struct ColumnCover {
    int nTop = 0;
    int nBottom = 0;
    bool bGaps = false;
};

// The covers of consecutive columns, a field to an array, so that a loop over the columns can do
// several at once. A view: it owns nothing.
struct ColumnCoverSpan {
    int* pTop = nullptr;
    int* pBottom = nullptr;
    std::uint8_t* pGaps = nullptr;
    std::size_t nSize = 0;

    [[nodiscard]] ColumnCover operator[](std::size_t x) const { return {pTop[x], pBottom[x], pGaps[x] != 0}; }
    void Set(std::size_t x, const ColumnCover& cover) const
    {
        pTop[x] = cover.nTop;
        pBottom[x] = cover.nBottom;
        pGaps[x] = cover.bGaps ? 1 : 0;
    }
    [[nodiscard]] ColumnCoverSpan Subspan(std::size_t nFirst, std::size_t nCount) const
    {
        return {pTop + nFirst, pBottom + nFirst, pGaps + nFirst, nCount};
    }
};

// The covers of a polyline's columns, held as ColumnCoverSpan describes them.
class CColumnCovers {
public:
    CColumnCovers() = default;
    // nColumns empty covers; throws std::bad_alloc when the memory cannot be had.
    explicit CColumnCovers(std::size_t nColumns) { Assign(nColumns); }

    void Assign(std::size_t nColumns)
    {
        m_vTop.assign(nColumns, 0);
        m_vBottom.assign(nColumns, 0);
        m_vGaps.assign(nColumns, 0);
    }
    void Clear()
    {
        m_vTop.clear();
        m_vBottom.clear();
        m_vGaps.clear();
    }
    void Swap(CColumnCovers& other) noexcept
    {
        m_vTop.swap(other.m_vTop);
        m_vBottom.swap(other.m_vBottom);
        m_vGaps.swap(other.m_vGaps);
    }

    [[nodiscard]] std::size_t size() const { return m_vTop.size(); }
    [[nodiscard]] ColumnCover operator[](std::size_t x) const { return {m_vTop[x], m_vBottom[x], m_vGaps[x] != 0}; }
    [[nodiscard]] ColumnCoverSpan Span() { return {m_vTop.data(), m_vBottom.data(), m_vGaps.data(), m_vTop.size()}; }
    [[nodiscard]] const int* Tops() const { return m_vTop.data(); }
    [[nodiscard]] const int* Bottoms() const { return m_vBottom.data(); }
    [[nodiscard]] const std::uint8_t* Gaps() const { return m_vGaps.data(); }

    friend bool operator==(const CColumnCovers&, const CColumnCovers&) = default;

private:
    std::vector<int> m_vTop;
    std::vector<int> m_vBottom;
    std::vector<std::uint8_t> m_vGaps;
};

namespace detail {

// The cover of rows nTop .. nBottom - 1 on a surface nHeight tall.
[[nodiscard]] inline ColumnCover ClippedCover(std::int64_t nTop, std::int64_t nBottom, bool bGaps, std::int64_t nHeight)
{
    const int nClippedTop = static_cast<int>(std::clamp<std::int64_t>(nTop, 0, nHeight));
    const int nClippedBottom = static_cast<int>(std::clamp<std::int64_t>(nBottom, 0, nHeight));
    return {nClippedTop, nClippedBottom, bGaps && nClippedTop < nClippedBottom};
}

// Any pen width: each column's pieces in order along the polyline, gathered into the span from the
// first row to the last. Rows between can be left unset only where a piece neither overlaps nor
// touches the one before it.
inline void CoverColumnsAnyPen(std::span<const int> rows, int nPenWidth, Nib eNib, int nHeight, const ColumnCoverSpan& covers)
{
    for (std::size_t x = 0; x < rows.size(); ++x) {
        bool bAny = false;
        bool bGaps = false;
        RowRun span;
        RowRun last;
        ForEachPieceOfColumn(rows, x, nPenWidth, eNib, [&](std::int64_t nTop, std::int64_t nBottom) {
            if (!bAny) {
                span = {nTop, nBottom};
                bAny = true;
            } else {
                bGaps = bGaps || nTop > last.nBottom || nBottom < last.nTop;
                span = {std::min(span.nTop, nTop), std::max(span.nBottom, nBottom)};
            }
            last = {nTop, nBottom};
        });
        covers.Set(x, bAny ? ClippedCover(span.nTop, span.nBottom, bGaps, nHeight) : ColumnCover{});
    }
}

// The pen two pixels wide with Nib::Beside, the plot's own on a screen of standard resolution: the
// same covers as CoverColumnsAnyPen gives for it, in one pass that looks at each segment once. Column x holds at
// most three pieces: the next piece of segment x - 2 and the whole of segment x - 1 when they are
// steep, and the start of segment x. Each steep segment's rows end next to the following segment's
// start point, so the first touches the second and the second the third: only the first and the
// third, with no second between, can leave a gap.
inline void CoverColumnsPen2(std::span<const int> rows, int nHeight, const ColumnCoverSpan& covers)
{
    // An absent piece is an empty span that no minimum or maximum takes from.
    constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::max();
    constexpr RowRun kAbsent{kNone, -kNone};
    RowRun nextBefore = kAbsent; // the next piece of segment x - 2, when steep
    RowRun wholeLast = kAbsent;  // all of segment x - 1, when steep
    RowRun nextLast = kAbsent;   // the next piece of segment x - 1, when steep
    for (std::size_t x = 0; x < rows.size(); ++x) {
        RowRun start = kAbsent;
        RowRun whole = kAbsent;
        RowRun next = kAbsent;
        if (x + 1 < rows.size()) {
            const SegmentColumns segment = ColumnsOfSegment(rows[x], rows[x + 1]);
            if (!segment.bSteep) {
                start = {segment.start.nTop, segment.start.nTop + 2};
            } else {
                start = segment.start;
                next = segment.next;
                whole = {std::min(start.nTop, next.nTop), std::max(start.nBottom, next.nBottom)};
            }
        }
        const std::int64_t nTop = std::min({nextBefore.nTop, wholeLast.nTop, start.nTop});
        const std::int64_t nBottom = std::max({nextBefore.nBottom, wholeLast.nBottom, start.nBottom});
        const bool bGaps = nextBefore.nTop != kNone && wholeLast.nTop == kNone && start.nTop != kNone &&
                           (start.nTop > nextBefore.nBottom || start.nBottom < nextBefore.nTop);
        covers.Set(x, nTop == kNone ? ColumnCover{} : ClippedCover(nTop, nBottom, bGaps, nHeight));
        nextBefore = nextLast;
        wholeLast = whole;
        nextLast = next;
    }
}

// Rows within this distance of zero let CoverColumnsPen2Vector work in 32 bits: every sum and
// difference it forms stays far inside int.
inline constexpr int kVectorRowLimit = 1 << 29;

// The covers of CoverColumnsPen2, each column computed on its own from the three segments that can
// reach it, in 32 bits, so that the compiler can do several columns at once. false, with nothing
// written, when some row lies beyond kVectorRowLimit; then only CoverColumnsPen2 is exact.
[[nodiscard]] bool CoverColumnsPen2Vector(std::span<const int> rows, int nHeight, const ColumnCoverSpan& covers);

} // namespace detail

// Fills covers[x] for every column x of the polyline through (x, rows[x]) drawn with a pen
// nPenWidth pixels wide with the nib on a surface nHeight tall; covers must be as long as rows.
// With Nib::Square no cover has gaps: the 1-pixel polyline runs through touching rows from column
// to column, and the square nib only widens it.
inline void CoverColumns(std::span<const int> rows, int nPenWidth, Nib eNib, int nHeight, const ColumnCoverSpan& covers)
{
    if (nPenWidth == 2 && eNib == Nib::Beside) {
        if (!detail::CoverColumnsPen2Vector(rows, nHeight, covers))
            detail::CoverColumnsPen2(rows, nHeight, covers);
    }
    else {
        detail::CoverColumnsAnyPen(rows, nPenWidth, eNib, nHeight, covers);
    }
}

// Writes to pChanged, in order, every column whose cover differs between was and now or has gaps in
// either (where the covers alone do not say which rows are set), and returns how many. pDiffers and
// pChanged must each have room for every column (pDiffers is left holding a byte per column, 1 for
// each listed); was and now must be as long.
std::size_t ListChangedColumns(const CColumnCovers& was, const CColumnCovers& now, std::uint8_t* pDiffers,
                               std::uint32_t* pChanged);

} // namespace raster
