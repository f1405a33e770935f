#include "engine/waveform_plot.h"

#include "raster/operations.h"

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

void CWaveformPlot::MarkDirty(Trace trace, std::size_t x, RowSpan span)
{
    if (span.IsEmpty())
        return;
    RowSpan& dirty = m_avDirtySpans[static_cast<std::size_t>(trace)][x];
    if (dirty.IsEmpty())
        dirty = span;
    else
        dirty = {std::min(dirty.nTop, span.nTop), std::max(dirty.nBottom, span.nBottom)};
}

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

    ComputeRows(trace);

    // Clear what the trace covered before, column by column.
    std::vector<RowSpan>& spans = m_avTraceSpans[static_cast<std::size_t>(trace)];
    const std::size_t nWidth = m_vRows.size();
    raster::Pixel* pBits = layer.Bits();
    for (std::size_t x = 0; x < nWidth; ++x) {
        const RowSpan span = spans[x];
        for (int y = span.nTop; y < span.nBottom; ++y)
            pBits[static_cast<std::size_t>(y) * nWidth + x] = raster::kBlackPixel;
        MarkDirty(trace, x, span);
    }

    const int nPenWidth = kTraceWidth * m_nPenScale;
    raster::DrawColumnPolyline(layer, raster::MakePen(nPenWidth, cr), 0, m_vRows);

    // Record the rows each column now holds, from the shape DrawColumnPolyline gives a segment
    // from column i to i + 1 with a pen w pixels wide: a flat one sets its start point and the
    // w - 1 pixels below it; a steep one sets the first half of its rows in column i and the rest
    // in column i + 1, each with the w - 1 columns to its right.
    for (RowSpan& span : spans)
        span = {};
    const std::int64_t nHeight = m_nHeight;
    // Rows nFrom .. nTo (either order, both included) of columns x .. x + nColumns - 1.
    auto cover = [&](std::size_t x, std::size_t nColumns, std::int64_t nFrom, std::int64_t nTo) {
        const RowSpan rows{static_cast<int>(std::clamp<std::int64_t>(std::min(nFrom, nTo), 0, nHeight)),
                           static_cast<int>(std::clamp<std::int64_t>(std::max(nFrom, nTo) + 1, 0, nHeight))};
        if (rows.IsEmpty())
            return;
        for (std::size_t xCovered = x; xCovered < nWidth && xCovered - x < nColumns; ++xCovered) {
            RowSpan& span = spans[xCovered];
            span = span.IsEmpty() ? rows : RowSpan{std::min(span.nTop, rows.nTop), std::max(span.nBottom, rows.nBottom)};
        }
    };
    const auto nPenColumns = static_cast<std::size_t>(nPenWidth);
    for (std::size_t i = 0; i + 1 < nWidth; ++i) {
        const std::int64_t y0 = m_vRows[i];
        const std::int64_t nDy = std::int64_t{m_vRows[i + 1]} - y0;
        if (nDy >= -1 && nDy <= 1) {
            cover(i, 1, y0, y0 + nPenWidth - 1);
            continue;
        }
        const std::int64_t nStep = nDy < 0 ? -1 : 1;
        const std::int64_t nSteps = nDy < 0 ? -nDy : nDy;
        const std::int64_t nMid = (nSteps + 1) / 2;
        cover(i, nPenColumns, y0, y0 + nStep * (nMid - 1));
        if (nMid < nSteps)
            cover(i + 1, nPenColumns, y0 + nStep * nMid, y0 + nStep * (nSteps - 1));
    }
    for (std::size_t x = 0; x < nWidth; ++x)
        MarkDirty(trace, x, spans[x]);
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
