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
    if (nWidth <= 0 || nHeight <= 0)
        return false;
    const auto nColumns = static_cast<std::size_t>(nWidth);
    try {
        m_covers.Assign(nColumns);
        m_newCovers.Assign(nColumns);
        m_vChanged.resize(nColumns);
        m_vDiffers.resize(nColumns);
        m_vRows.reserve(nColumns);
    } catch (const std::bad_alloc&) {
        Reset();
        return false;
    }
    m_nHeight = nHeight;
    return true;
}

void CTraceRaster::Reset()
{
    m_nHeight = 0;
    m_colour = 0;
    m_vRows.clear();
    m_covers.Clear();
    m_newCovers.Clear();
    m_vChanged.clear();
    m_vDiffers.clear();
}

namespace {

// Sets (bOn) or clears the bit in rows nTop .. nBottom - 1 of column x, and writes each of their
// composite pixels from the coverage byte it ends with.
inline void PaintRows(const CompositeTarget& target, std::uint8_t nBit, std::size_t x, std::int64_t nTop,
                      std::int64_t nBottom, bool bOn)
{
    if (nTop >= nBottom)
        return;
    // In locals: a store of a coverage byte could otherwise change them, as far as the compiler knows.
    const std::size_t nPitch = target.nPitch;
    const raster::Pixel* const pColours = target.aColours.data();
    std::uint8_t* pCoverage = target.coverage.Column(x) + nTop;
    std::uint8_t* const pEnd = target.coverage.Column(x) + nBottom;
    raster::Pixel* pPixel = target.pComposite + static_cast<std::size_t>(nTop) * nPitch + x;
    const std::uint8_t nSet = bOn ? nBit : std::uint8_t{0};
    const auto nKeep = static_cast<std::uint8_t>(~nBit);
    for (; pCoverage != pEnd; ++pCoverage, pPixel += nPitch) {
        const auto nBits = static_cast<std::uint8_t>((*pCoverage & nKeep) | nSet);
        *pCoverage = nBits;
        *pPixel = pColours[nBits];
    }
}

// Moves column x's bit from the rows of one run to those of another. Exactly the rows in one run and
// not the other change, and there the bit flips: when the runs overlap or touch, the rows between
// their tops and those between their bottoms, otherwise each run whole (an empty run is nothing).
inline void MoveRun(const CompositeTarget& target, std::uint8_t nBit, std::size_t x, const raster::ColumnCover& was,
                    const raster::ColumnCover& now)
{
    const bool bMeet = std::max(was.nTop, now.nTop) <= std::min(was.nBottom, now.nBottom);
    const int nFirstTop = bMeet ? std::min(was.nTop, now.nTop) : was.nTop;
    const int nFirstBottom = bMeet ? std::max(was.nTop, now.nTop) : was.nBottom;
    const int nSecondTop = bMeet ? std::min(was.nBottom, now.nBottom) : now.nTop;
    const int nSecondBottom = bMeet ? std::max(was.nBottom, now.nBottom) : now.nBottom;
    std::uint8_t* const pCoverage = target.coverage.Column(x);
    // In locals: a store of a coverage byte could otherwise change them, as far as the compiler knows.
    raster::Pixel* const pColumn = target.pComposite + x;
    const std::size_t nPitch = target.nPitch;
    const raster::Pixel* const pColours = target.aColours.data();
    const auto flip = [=](int nTop, int nBottom) {
        raster::Pixel* pPixel = pColumn + static_cast<std::size_t>(nTop) * nPitch;
        for (std::uint8_t *p = pCoverage + nTop, *pEnd = pCoverage + nBottom; p < pEnd; ++p, pPixel += nPitch) {
            const auto nBits = static_cast<std::uint8_t>(*p ^ nBit);
            *p = nBits;
            *pPixel = pColours[nBits];
        }
    };
    flip(nFirstTop, nFirstBottom);
    flip(nSecondTop, nSecondBottom);
}

} // namespace

void CTraceRaster::Redraw(std::vector<int>& vRows, const raster::Pen& pen, const CompositeTarget& target)
{
    if (!IsMade())
        return;
    // A trace drawn in another colour than last time changes every pixel it covers; one drawn in
    // the same colour through the same rows changes none. (The engine gives a trace one pen width
    // and nib from Make to Reset.)
    const bool bRecolour = m_colour != pen.nPixel;
    if (!bRecolour && vRows == m_vRows)
        return;
    m_colour = pen.nPixel;
    m_nPenWidth = pen.nWidth;
    m_eNib = pen.eNib;

    const std::size_t nWidth = m_covers.size();
    raster::CoverColumns(vRows, pen.nWidth, pen.eNib, m_nHeight, m_newCovers.Span());
    std::size_t nChanged = nWidth;
    if (bRecolour) {
        for (std::size_t x = 0; x < nWidth; ++x)
            m_vChanged[x] = static_cast<std::uint32_t>(x);
    } else {
        nChanged = raster::ListChangedColumns(m_covers, m_newCovers, m_vDiffers.data(), m_vChanged.data());
    }
    const std::int64_t nHeight = m_nHeight;
    for (std::size_t i = 0; i < nChanged; ++i) {
        const std::size_t x = m_vChanged[i];
        const raster::ColumnCover was = m_covers[x];
        const raster::ColumnCover now = m_newCovers[x];
        if (!was.bGaps && !now.bGaps) {
            if (bRecolour) {
                PaintRows(target, m_nBit, x, was.nTop, was.nBottom, false);
                PaintRows(target, m_nBit, x, now.nTop, now.nBottom, true);
            } else {
                MoveRun(target, m_nBit, x, was, now);
            }
            continue;
        }
        // Rare: a column whose rows may not be one run. Clear all it held and draw each piece.
        PaintRows(target, m_nBit, x, was.nTop, was.nBottom, false);
        raster::ForEachPieceOfColumn(vRows, x, pen.nWidth, pen.eNib, [&](std::int64_t nTop, std::int64_t nBottom) {
            PaintRows(target, m_nBit, x, std::max<std::int64_t>(nTop, 0), std::min(nBottom, nHeight), true);
        });
    }
    m_vRows.swap(vRows);
    m_covers.Swap(m_newCovers);
}

void CTraceRaster::RepaintCovered(const CompositeTarget& target) const
{
    for (std::size_t x = 0; x < m_covers.size(); ++x) {
        const raster::ColumnCover cover = m_covers[x];
        const std::uint8_t* pCoverage = target.coverage.Column(x);
        raster::Pixel* pPixel = target.pComposite + static_cast<std::size_t>(cover.nTop) * target.nPitch + x;
        for (int y = cover.nTop; y < cover.nBottom; ++y, pPixel += target.nPitch)
            *pPixel = target.aColours[pCoverage[y]];
    }
}

raster::CSurface CTraceRaster::DrawLayer() const
{
    if (!IsMade())
        return {};
    raster::CSurface layer = raster::CSurface::Make(static_cast<int>(m_covers.size()), m_nHeight);
    if (!layer.IsEmpty())
        static_cast<void>(DrawLayer(layer));
    return layer;
}

bool CTraceRaster::DrawLayer(raster::CSurface& layer) const
{
    if (!IsMade() || static_cast<std::size_t>(layer.Width()) != m_covers.size() || layer.Height() != m_nHeight)
        return false;
    raster::FillBlack(layer, layer.Bounds());
    const auto nWidth = static_cast<std::size_t>(layer.Width());
    const auto paint = [&](std::size_t x, std::int64_t nTop, std::int64_t nBottom) {
        raster::Pixel* pPixel = layer.Bits() + static_cast<std::size_t>(std::max<std::int64_t>(nTop, 0)) * nWidth + x;
        for (std::int64_t y = std::max<std::int64_t>(nTop, 0); y < std::min<std::int64_t>(nBottom, m_nHeight); ++y, pPixel += nWidth)
            *pPixel = m_colour;
    };
    for (std::size_t x = 0; x < m_covers.size(); ++x) {
        const raster::ColumnCover cover = m_covers[x];
        if (!cover.bGaps) {
            paint(x, cover.nTop, cover.nBottom);
            continue;
        }
        raster::ForEachPieceOfColumn(m_vRows, x, m_nPenWidth, m_eNib,
                                     [&](std::int64_t nTop, std::int64_t nBottom) { paint(x, nTop, nBottom); });
    }
    return true;
}
