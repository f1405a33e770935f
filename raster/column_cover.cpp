#include "raster/column_cover.h"

#include "raster/simd_clones.h"

namespace raster::detail {

namespace {

// Columns 2 .. rows.size() - 2, where all three segments that can reach a column exist. The same
// rule as CoverColumnsPen2, without branches: a piece that is absent is the empty span
// (kNone, -kNone), which no minimum or maximum takes from.
SINORA_VECTOR_CLONES void CoverInnerColumnsPen2(const int* __restrict pRows, std::size_t nColumns, int nHeight,
                                                int* __restrict pTop, int* __restrict pBottom,
                                                std::uint8_t* __restrict pGaps)
{
    constexpr int kNone = 1 << 30;
    for (std::size_t x = 2; x + 1 < nColumns; ++x) {
        const int r0 = pRows[x - 2];
        const int r1 = pRows[x - 1];
        const int r2 = pRows[x];
        const int r3 = pRows[x + 1];
        // Segment x - 2 reaches column x with its next piece, when steep. (The flags are ints, which
        // the compiler puts in vector lanes as it does the rows.)
        const int nDyA = r1 - r0;
        const int nSizeA = nDyA < 0 ? -nDyA : nDyA;
        const int bSteepA = nSizeA > 1;
        const int nMidA = (nSizeA + 1) >> 1;
        const int nNextTop = bSteepA ? (nDyA > 0 ? r0 + nMidA : r1 + 1) : kNone;
        const int nNextBottom = bSteepA ? (nDyA > 0 ? r1 : r0 - nMidA + 1) : -kNone;
        // Segment x - 1 with all its rows, when steep.
        const int nDyB = r2 - r1;
        const int bSteepB = (nDyB < 0 ? -nDyB : nDyB) > 1;
        const int nWholeTop = bSteepB ? (r1 < r2 + 1 ? r1 : r2 + 1) : kNone;
        const int nWholeBottom = bSteepB ? (r1 + 1 > r2 ? r1 + 1 : r2) : -kNone;
        // Segment x with its start piece, two rows tall when flat.
        const int nDyC = r3 - r2;
        const int nSizeC = nDyC < 0 ? -nDyC : nDyC;
        const int bSteepC = nSizeC > 1;
        const int nMidC = (nSizeC + 1) >> 1;
        const int nStartTop = (bSteepC & (nDyC < 0)) ? r2 - nMidC + 1 : r2;
        const int nStartBottom = bSteepC ? (nDyC > 0 ? r2 + nMidC : r2 + 1) : r2 + 2;

        int nTop = nNextTop < nWholeTop ? nNextTop : nWholeTop;
        nTop = nTop < nStartTop ? nTop : nStartTop;
        int nBottom = nNextBottom > nWholeBottom ? nNextBottom : nWholeBottom;
        nBottom = nBottom > nStartBottom ? nBottom : nStartBottom;
        const int bGaps = bSteepA & (bSteepB ^ 1) & ((nStartTop > nNextBottom) | (nStartBottom < nNextTop));
        nTop = nTop < 0 ? 0 : nTop > nHeight ? nHeight : nTop;
        nBottom = nBottom < 0 ? 0 : nBottom > nHeight ? nHeight : nBottom;
        pTop[x] = nTop;
        pBottom[x] = nBottom;
        pGaps[x] = static_cast<std::uint8_t>(bGaps & (nTop < nBottom));
    }
}

SINORA_VECTOR_CLONES bool RowsWithin(const int* pRows, std::size_t nRows, int nLimit)
{
    int nLowest = 0;
    int nHighest = 0;
    for (std::size_t x = 0; x < nRows; ++x) {
        nLowest = pRows[x] < nLowest ? pRows[x] : nLowest;
        nHighest = pRows[x] > nHighest ? pRows[x] : nHighest;
    }
    return nLowest >= -nLimit && nHighest <= nLimit;
}

} // namespace

bool CoverColumnsPen2Vector(std::span<const int> rows, int nHeight, const ColumnCoverSpan& covers)
{
    if (!RowsWithin(rows.data(), rows.size(), kVectorRowLimit))
        return false;
    const std::size_t nColumns = rows.size();
    if (nColumns < 4) {
        CoverColumnsPen2(rows, nHeight, covers);
        return true;
    }
    // The first two columns and the last lack a segment; the general pass gives them, over the
    // three rows that reach them. The columns it gets wrong there, without the segments before,
    // the inner pass writes again.
    CoverColumnsPen2(rows.last(3), nHeight, covers.Subspan(nColumns - 3, 3));
    CoverColumnsPen2(rows.first(3), nHeight, covers.Subspan(0, 3));
    CoverInnerColumnsPen2(rows.data(), nColumns, nHeight, covers.pTop, covers.pBottom, covers.pGaps);
    return true;
}

} // namespace raster::detail

namespace raster {

namespace {

// 1 where the covers differ or either has gaps, else 0.
SINORA_VECTOR_CLONES void MarkDifferent(const int* __restrict pWasTop, const int* __restrict pWasBottom,
                                        const std::uint8_t* __restrict pWasGaps, const int* __restrict pNowTop,
                                        const int* __restrict pNowBottom, const std::uint8_t* __restrict pNowGaps,
                                        std::size_t nColumns, std::uint8_t* __restrict pDiffers)
{
    for (std::size_t x = 0; x < nColumns; ++x) {
        const int bDiffers = (pWasTop[x] != pNowTop[x]) | (pWasBottom[x] != pNowBottom[x]);
        pDiffers[x] = static_cast<std::uint8_t>(bDiffers | pWasGaps[x] | pNowGaps[x]);
    }
}

} // namespace

std::size_t ListChangedColumns(const CColumnCovers& was, const CColumnCovers& now, std::uint8_t* pDiffers,
                               std::uint32_t* pChanged)
{
    const std::size_t nColumns = was.size();
    MarkDifferent(was.Tops(), was.Bottoms(), was.Gaps(), now.Tops(), now.Bottoms(), now.Gaps(), nColumns, pDiffers);
    // Without a branch on the marks, which come out either way about as often in a drag.
    std::size_t nChanged = 0;
    for (std::size_t x = 0; x < nColumns; ++x) {
        const std::size_t nDiffers = pDiffers[x];
        pChanged[nChanged] = static_cast<std::uint32_t>(x);
        nChanged += nDiffers;
    }
    return nChanged;
}

} // namespace raster
