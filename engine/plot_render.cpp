#include "engine/waveform_plot.h"

#include "raster/column_cover.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr raster::Colorref kGreen = 0x0000FF00;
constexpr raster::Colorref kYellow = 0x0000FFFF;
constexpr raster::Colorref kCyan = 0x00FFFF00;
constexpr raster::Colorref kWhite = 0x00FFFFFF;
constexpr raster::Colorref kRed = 0x000000FF;
constexpr int kTraceWidth = 2;

} // namespace

raster::CSurface& CWaveformPlot::LayerOf(Trace trace)
{
    switch (trace) {
    case Trace::Vin: return m_bmVin;
    case Trace::Iin: return m_bmIin;
    case Trace::VR: return m_bmVR;
    case Trace::VL: return m_bmVL;
    case Trace::VC: return m_bmVC;
    }
    return m_bmVin;
}

namespace {

// Widens span to take in the rows nTop .. nBottom - 1.
template <typename Span>
void Extend(Span& span, int nTop, int nBottom)
{
    if (span.IsEmpty()) {
        span = {nTop, nBottom};
    } else {
        span.nTop = std::min(span.nTop, nTop);
        span.nBottom = std::max(span.nBottom, nBottom);
    }
}

} // namespace

void CWaveformPlot::DrawTrace(Trace trace)
{
    raster::CSurface& layer = LayerOf(trace);
    if (!CanDraw() || layer.IsEmpty())
        return;
    raster::Colorref cr = kGreen;
    switch (trace) {
    case Trace::VR: cr = kGreen; break;
    case Trace::VL: cr = kYellow; break;
    case Trace::VC: cr = kCyan; break;
    // The quantity that the source holds constant is white, the other red.
    case Trace::Vin: cr = m_bConstantV ? kWhite : kRed; break;
    case Trace::Iin: cr = m_bConstantV ? kRed : kWhite; break;
    }
    const raster::Pixel pixel = raster::PixelFromColorref(cr);

    ComputeRows(trace);

    const auto t = static_cast<std::size_t>(trace);
    const auto nBit = static_cast<std::uint8_t>(1u << t);
    const auto nKeep = static_cast<std::uint8_t>(~nBit);
    const auto nWidth = static_cast<std::size_t>(m_nWidth);
    const auto nHeight = static_cast<std::size_t>(m_nHeight);
    raster::Pixel* pBits = layer.Bits();
    std::uint8_t* pCoverage = m_pCoverage.get();
    const raster::ColumnCover* pCovers = m_avTraceCovers[t].data();
    RowSpan* pDirtyOld = m_aDirtyRows[t].vOld.data();
    RowSpan* pDirtyNew = m_aDirtyRows[t].vNew.data();
    // A trace drawn in another colour than last time changes every pixel it covers; one drawn in
    // the same colour through the same rows changes none.
    const bool bRecolour = m_aTracePixel[t] != pixel;
    if (!bRecolour && m_avDrawnRows[t] == m_vRows)
        return;
    m_aTracePixel[t] = pixel;

    // Sets rows nTop .. nBottom - 1 of column x to the trace's colour or to black, keeps the
    // coverage in step and has the composite rebuilt there.
    bool bChanged = false;
    const auto paint = [&](std::size_t x, std::int64_t nTop, std::int64_t nBottom, bool bOn) {
        if (nTop >= nBottom)
            return;
        const auto nFrom = static_cast<std::size_t>(nTop);
        const auto nTo = static_cast<std::size_t>(nBottom);
        const raster::Pixel value = bOn ? pixel : raster::kBlackPixel;
        raster::Pixel* pPixel = pBits + nFrom * nWidth + x;
        for (std::size_t y = nFrom; y < nTo; ++y, pPixel += nWidth)
            *pPixel = value;
        std::uint8_t* pColumn = pCoverage + x * nHeight;
        if (bOn) {
            for (std::size_t y = nFrom; y < nTo; ++y)
                pColumn[y] |= nBit;
        } else {
            for (std::size_t y = nFrom; y < nTo; ++y)
                pColumn[y] &= nKeep;
        }
        Extend(bOn ? pDirtyNew[x] : pDirtyOld[x], static_cast<int>(nTop), static_cast<int>(nBottom));
        bChanged = true;
    };

    const int nPenWidth = kTraceWidth * m_nPenScale;
    m_vNewCovers.resize(nWidth);
    raster::CoverColumns(m_vRows, nPenWidth, m_nHeight, m_vNewCovers);
    const std::int64_t nLimit = m_nHeight;
    const raster::ColumnCover* pNewCovers = m_vNewCovers.data();
    for (std::size_t x = 0; x < nWidth; ++x) {
        const raster::ColumnCover& was = pCovers[x];
        const raster::ColumnCover& now = pNewCovers[x];
        if (!bRecolour && was.nTop == now.nTop && was.nBottom == now.nBottom && !was.bGaps && !now.bGaps)
            continue;
        if (!was.bGaps && !now.bGaps) {
            // Two runs of rows: only the rows in one and not the other change, unless the
            // colour does.
            if (now.IsEmpty()) {
                paint(x, was.nTop, was.nBottom, false);
            } else if (was.IsEmpty() || bRecolour) {
                paint(x, was.nTop, std::min(was.nBottom, now.nTop), false);
                paint(x, std::max(was.nTop, now.nBottom), was.nBottom, false);
                paint(x, now.nTop, now.nBottom, true);
            } else {
                paint(x, was.nTop, std::min(was.nBottom, now.nTop), false);
                paint(x, std::max(was.nTop, now.nBottom), was.nBottom, false);
                paint(x, now.nTop, std::min(now.nBottom, was.nTop), true);
                paint(x, std::max(now.nTop, was.nBottom), now.nBottom, true);
            }
            continue;
        }
        // Rare: a column whose rows may not be one run. Clear all it held and draw each piece.
        paint(x, was.nTop, was.nBottom, false);
        raster::ForEachPieceOfColumn(m_vRows, x, nPenWidth, [&](std::int64_t nTop, std::int64_t nBottom) {
            paint(x, std::max<std::int64_t>(nTop, 0), std::min(nBottom, nLimit), true);
        });
    }
    // The new rows and covers become the trace's own; the old ones are the next redraw's scratch.
    m_avDrawnRows[t].swap(m_vRows);
    m_avTraceCovers[t].swap(m_vNewCovers);
    if (bChanged)
        m_abDirty[t] = true;
}

void CWaveformPlot::DrawVR()
{
    DrawTrace(Trace::VR);
}

void CWaveformPlot::DrawVL()
{
    DrawTrace(Trace::VL);
}

void CWaveformPlot::DrawVC()
{
    DrawTrace(Trace::VC);
}

void CWaveformPlot::DrawVin()
{
    DrawTrace(Trace::Vin);
}

void CWaveformPlot::DrawIin()
{
    DrawTrace(Trace::Iin);
}

void CWaveformPlot::DrawAllTraces()
{
    DrawVR();
    DrawVL();
    DrawVC();
    DrawVin();
    DrawIin();
}
