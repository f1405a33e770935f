#include "engine/waveform_plot.h"

#include <array>
#include <bit>
#include <cstdint>

BOOL CWaveformPlot::ShownFlagOf(Trace trace) const
{
    switch (trace) {
    case Trace::Vin: return m_bShowVin;
    case Trace::Iin: return m_bShowIin;
    case Trace::VR: return m_bShowVR;
    case Trace::VL: return m_bShowVL;
    case Trace::VC: return m_bShowVC;
    }
    return FALSE;
}

std::array<raster::Pixel, waveform::kTraceCount> CWaveformPlot::TraceColours() const
{
    std::array<raster::Pixel, kTraceCount> aColours{};
    for (std::size_t t = 0; t < kTraceCount; ++t)
        aColours[t] = m_aTraces[t].Colour();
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
            lowest = m_abComposedShown[t] ? aTraceColours[t] : raster::kBlackPixel;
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
    std::array<bool, kTraceCount> abShown{};
    for (std::size_t t = 0; t < kTraceCount; ++t)
        abShown[t] = ShownFlagOf(static_cast<Trace>(t)) != 0;
    if (!m_bComposeWhole && abShown == m_abComposedShown)
        return;
    const std::array<bool, kTraceCount> abWasShown = m_abComposedShown;
    m_abComposedShown = abShown;
    MakeBitColours(TraceColours());
    const CompositeTarget target = Target();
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
    for (std::size_t t = 0; t < kTraceCount; ++t) {
        if (abShown[t] != abWasShown[t])
            m_aTraces[t].RepaintCovered(target);
    }
}
