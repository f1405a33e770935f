#include "engine/waveform_plot.h"

#include <array>
#include <bit>
#include <cstdint>

std::array<raster::Pixel, waveform::kTraceCount> CWaveformPlot::TraceColours() const
{
    std::array<raster::Pixel, kTraceCount> aColours{};
    for (std::size_t t = 0; t < kTraceCount; ++t)
        aColours[t] = m_aTraces[t].raster.Colour();
    return aColours;
}

void CWaveformPlot::MakeBitColours(const std::array<raster::Pixel, waveform::kTraceCount>& aTraceColours)
{
    // Each combination is the one without its lowest bit ORed with that bit's colour; a hidden
    // layer adds black, which ORs to nothing.
    m_aBitColours[0] = raster::kBlackPixel;
    for (std::size_t nBits = 1; nBits < m_aBitColours.size(); ++nBits) {
        const std::size_t nLowest = nBits & (~nBits + 1);
        raster::Pixel lowest = m_backgroundColour;
        if (nLowest != CCoverage::kBackgroundBit) {
            const auto t = static_cast<std::size_t>(std::countr_zero(nLowest));
            lowest = m_aTraces[t].bComposedShown ? aTraceColours[t] : raster::kBlackPixel;
        }
        m_aBitColours[nBits] = m_aBitColours[nBits & (nBits - 1)] | lowest;
    }
}

CompositeTarget CWaveformPlot::Target()
{
    return {m_coverage, m_bmComposite.Bits(), static_cast<std::size_t>(m_nWidth), m_aBitColours};
}

// The drawing operations keep the composite current for the visibility composed last; what is left
// is a change of visibility, which repaints the rows of each layer shown or hidden since, or, the
// first time, the whole composite. Every pixel comes out as ORing the layers gives.
void CWaveformPlot::Compose()
{
    if (!CanDraw() || m_bmComposite.IsEmpty())
        return;
    std::array<bool, kTraceCount> abChanged{};
    bool bAnyChanged = false;
    for (std::size_t t = 0; t < kTraceCount; ++t) {
        PlotTrace& trace = m_aTraces[t];
        const bool bShown = trace.bShown != FALSE;
        abChanged[t] = bShown != trace.bComposedShown;
        bAnyChanged = bAnyChanged || abChanged[t];
        trace.bComposedShown = bShown;
    }
    if (!m_bComposeWhole && !bAnyChanged)
        return;
    MakeBitColours(TraceColours());
    if (m_bComposeWhole) {
        const auto nWidth = static_cast<std::size_t>(m_nWidth);
        for (int y = 0; y < m_nHeight; ++y) {
            raster::Pixel* pRow = m_bmComposite.Scanline(y);
            for (std::size_t x = 0; x < nWidth; ++x)
                pRow[x] = m_aBitColours[m_coverage.Column(x)[y]];
        }
        m_bComposeWhole = false;
        return;
    }
    const CompositeTarget target = Target();
    for (std::size_t t = 0; t < kTraceCount; ++t) {
        if (abChanged[t])
            m_aTraces[t].raster.RepaintCovered(target);
    }
}
