#include "engine/waveform_plot.h"

#include <array>
#include <bit>
#include <cstdint>

namespace {

// The colour of every combination of coverage bits: the OR of the colours of its layers.
using BitColours = std::array<raster::Pixel, 2 * CCoverage::kBackgroundBit>;

} // namespace

// The composite is the background ORed with every visible trace layer. It is rebuilt whole the
// first time; after that only where a layer changed or was shown or hidden since the last time,
// which gives the same pixels. Spans of different layers, or a layer's old and new ones, may
// overlap; a pixel rebuilt twice comes out the same.
void CWaveformPlot::Compose()
{
    if (!CanDraw() || m_bmComposite.IsEmpty())
        return;
    auto nShownBits = static_cast<std::uint8_t>(CCoverage::kBackgroundBit);
    for (std::size_t t = 0; t < kTraceCount; ++t) {
        if (m_aTraces[t].bShown != FALSE)
            nShownBits = static_cast<std::uint8_t>(nShownBits | (1u << t));
    }

    BitColours aColour{};
    aColour[0] = raster::kBlackPixel;
    for (std::size_t nBits = 1; nBits < aColour.size(); ++nBits) {
        const std::size_t nLowest = nBits & (~nBits + 1);
        const auto nTrace = static_cast<std::size_t>(std::countr_zero(nLowest));
        const raster::Pixel lowest =
            nLowest == CCoverage::kBackgroundBit ? m_backgroundColour : m_aTraces[nTrace].raster.Colour();
        aColour[nBits] = aColour[nBits & (nBits - 1)] | lowest;
    }
    const auto nWidth = static_cast<std::size_t>(m_nWidth);
    raster::Pixel* pComposite = m_bmComposite.Bits();
    const auto rebuild = [&](std::size_t x, CTraceRaster::RowSpan rows) {
        raster::Pixel* pPixel = pComposite + static_cast<std::size_t>(rows.nTop) * nWidth + x;
        const std::uint8_t* pColumn = m_coverage.Column(x);
        for (int y = rows.nTop; y < rows.nBottom; ++y, pPixel += nWidth)
            *pPixel = aColour[pColumn[y] & nShownBits];
    };

    for (PlotTrace& trace : m_aTraces) {
        const bool bShown = trace.bShown != FALSE;
        if (m_bComposeWhole || (!bShown && !trace.bComposedShown)) {
            // Nothing of a layer hidden then and now shows; a whole rebuild follows anyway.
            trace.raster.TakeDirtyRows([](std::size_t, CTraceRaster::RowSpan) {});
        } else {
            if (bShown != trace.bComposedShown)
                trace.raster.MarkCoveredRowsDirty();
            trace.raster.TakeDirtyRows(rebuild);
        }
        trace.bComposedShown = bShown;
    }
    if (m_bComposeWhole) {
        for (std::size_t x = 0; x < nWidth; ++x)
            rebuild(x, {0, m_nHeight});
    }
    m_bComposeWhole = false;
}
