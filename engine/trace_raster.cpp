#include "engine/trace_raster.h"

#include "raster/operations.h"

#include <algorithm>
#include <new>

bool CCoverage::Make(int nWidth, int nHeight)
{
    const std::size_t nBytes = static_cast<std::size_t>(nWidth) * static_cast<std::size_t>(nHeight);
    m_pBytes.reset(new (std::nothrow) std::uint8_t[nBytes]);
    if (!m_pBytes)
        return false;
    std::fill_n(m_pBytes.get(), nBytes, std::uint8_t{0});
    m_nHeight = static_cast<std::size_t>(nHeight);
    return true;
}

void CCoverage::Reset()
{
    m_pBytes.reset();
    m_nHeight = 0;
}

bool CTraceRaster::Make(int nWidth, int nHeight)
{
    Reset();
    m_bmLayer = raster::CSurface::Make(nWidth, nHeight);
    if (m_bmLayer.IsEmpty())
        return false;
    raster::FillBlack(m_bmLayer, m_bmLayer.Bounds());
    const auto nColumns = static_cast<std::size_t>(nWidth);
    m_vCovers.assign(nColumns, raster::ColumnCover{});
    m_vDirtyOld.assign(nColumns, RowSpan{});
    m_vDirtyNew.assign(nColumns, RowSpan{});
    return true;
}

void CTraceRaster::Reset()
{
    m_bmLayer.Reset();
    m_colour = 0;
    m_vRows.clear();
    m_vCovers.clear();
    m_vDirtyOld.clear();
    m_vDirtyNew.clear();
    m_bDirty = false;
}

namespace {

// Widens span to take in the rows nTop .. nBottom - 1.
void Extend(CTraceRaster::RowSpan& span, int nTop, int nBottom)
{
    if (span.IsEmpty()) {
        span = {nTop, nBottom};
    } else {
        span.nTop = std::min(span.nTop, nTop);
        span.nBottom = std::max(span.nBottom, nBottom);
    }
}

} // namespace

inline void CTraceRaster::PaintRows(std::size_t x, std::int64_t nTop, std::int64_t nBottom, bool bOn, CCoverage& coverage)
{
    if (nTop >= nBottom)
        return;
    const auto nFrom = static_cast<std::size_t>(nTop);
    const auto nTo = static_cast<std::size_t>(nBottom);
    const auto nWidth = static_cast<std::size_t>(m_bmLayer.Width());
    const raster::Pixel value = bOn ? m_colour : raster::kBlackPixel;
    raster::Pixel* pPixel = m_bmLayer.Bits() + nFrom * nWidth + x;
    for (std::size_t y = nFrom; y < nTo; ++y, pPixel += nWidth)
        *pPixel = value;
    std::uint8_t* pColumn = coverage.Column(x);
    if (bOn) {
        for (std::size_t y = nFrom; y < nTo; ++y)
            pColumn[y] |= m_nBit;
    } else {
        const auto nKeep = static_cast<std::uint8_t>(~m_nBit);
        for (std::size_t y = nFrom; y < nTo; ++y)
            pColumn[y] &= nKeep;
    }
    Extend(bOn ? m_vDirtyNew[x] : m_vDirtyOld[x], static_cast<int>(nTop), static_cast<int>(nBottom));
    m_bDirty = true;
}

void CTraceRaster::Redraw(std::vector<int>& vRows, const raster::Pen& pen, CCoverage& coverage)
{
    if (m_bmLayer.IsEmpty())
        return;
    // A trace drawn in another colour than last time changes every pixel it covers; one drawn in
    // the same colour through the same rows changes none. (The engine gives a layer one pen width
    // and nib from Make to Reset.)
    const bool bRecolour = m_colour != pen.nPixel;
    if (!bRecolour && vRows == m_vRows)
        return;
    m_colour = pen.nPixel;

    const std::size_t nWidth = m_vCovers.size();
    m_vNewCovers.resize(nWidth);
    raster::CoverColumns(vRows, pen.nWidth, pen.eNib, m_bmLayer.Height(), m_vNewCovers);
    const std::int64_t nHeight = m_bmLayer.Height();
    for (std::size_t x = 0; x < nWidth; ++x) {
        const raster::ColumnCover& was = m_vCovers[x];
        const raster::ColumnCover& now = m_vNewCovers[x];
        if (!was.bGaps && !now.bGaps) {
            if (!bRecolour && was == now)
                continue;
            if (bRecolour || was.IsEmpty() || now.IsEmpty()) {
                // Clear what the new run leaves and paint all of the new run.
                PaintRows(x, was.nTop, std::min(was.nBottom, now.nTop), false, coverage);
                PaintRows(x, std::max(was.nTop, now.nBottom), was.nBottom, false, coverage);
                PaintRows(x, now.nTop, now.nBottom, true, coverage);
            } else {
                // Two runs of one colour: only the rows in one and not the other change.
                PaintRows(x, was.nTop, std::min(was.nBottom, now.nTop), false, coverage);
                PaintRows(x, std::max(was.nTop, now.nBottom), was.nBottom, false, coverage);
                PaintRows(x, now.nTop, std::min(now.nBottom, was.nTop), true, coverage);
                PaintRows(x, std::max(now.nTop, was.nBottom), now.nBottom, true, coverage);
            }
            continue;
        }
        // Rare: a column whose rows may not be one run. Clear all it held and draw each piece.
        PaintRows(x, was.nTop, was.nBottom, false, coverage);
        raster::ForEachPieceOfColumn(vRows, x, pen.nWidth, pen.eNib, [&](std::int64_t nTop, std::int64_t nBottom) {
            PaintRows(x, std::max<std::int64_t>(nTop, 0), std::min(nBottom, nHeight), true, coverage);
        });
    }
    m_vRows.swap(vRows);
    m_vCovers.swap(m_vNewCovers);
}

void CTraceRaster::MarkCoveredRowsDirty()
{
    for (std::size_t x = 0; x < m_vCovers.size(); ++x) {
        const raster::ColumnCover& cover = m_vCovers[x];
        if (cover.IsEmpty())
            continue;
        Extend(m_vDirtyNew[x], cover.nTop, cover.nBottom);
        m_bDirty = true;
    }
}
