#include "engine/waveform_plot.h"

#include <array>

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

// The composite is the background ORed with every visible trace layer. It is rebuilt whole the
// first time; after that only where a layer changed or was shown or hidden since the last time,
// which gives the same pixels.
void CWaveformPlot::Compose()
{
    if (!CanDraw() || m_bmComposite.IsEmpty())
        return;
    if (m_bComposeWhole) {
        ComposeWhole();
    } else {
        for (std::size_t t = 0; t < kTraceCount; ++t) {
            if ((ShownFlagOf(static_cast<Trace>(t)) != 0) == m_abComposedShown[t])
                continue;
            const std::vector<RowSpan>& spans = m_avTraceSpans[t];
            for (std::size_t x = 0; x < spans.size(); ++x)
                MarkDirty(static_cast<Trace>(t), x, spans[x]);
        }
        ComposeDirty();
    }
    for (std::size_t t = 0; t < kTraceCount; ++t)
        m_abComposedShown[t] = ShownFlagOf(static_cast<Trace>(t)) != 0;
    m_bComposeWhole = false;
}

void CWaveformPlot::ComposeWhole()
{
    const std::size_t nPixels = static_cast<std::size_t>(m_nWidth) * static_cast<std::size_t>(m_nHeight);
    const raster::Pixel* pBackground = m_bmBackground.Bits();
    raster::Pixel* pComposite = m_bmComposite.Bits();
    for (std::size_t i = 0; i < nPixels; ++i)
        pComposite[i] = pBackground[i];
    for (std::size_t t = 0; t < kTraceCount; ++t) {
        if (ShownFlagOf(static_cast<Trace>(t)) == 0)
            continue;
        const raster::Pixel* pLayer = LayerOf(static_cast<Trace>(t)).Bits();
        for (std::size_t i = 0; i < nPixels; ++i)
            pComposite[i] |= pLayer[i];
    }
    for (std::vector<RowSpan>& spans : m_avDirtySpans)
        for (RowSpan& span : spans)
            span = {};
}

void CWaveformPlot::ComposeDirty()
{
    std::array<const raster::Pixel*, kTraceCount> shown{};
    std::size_t nShown = 0;
    for (std::size_t t = 0; t < kTraceCount; ++t) {
        if (ShownFlagOf(static_cast<Trace>(t)) != 0)
            shown[nShown++] = LayerOf(static_cast<Trace>(t)).Bits();
    }
    const auto nWidth = static_cast<std::size_t>(m_nWidth);
    const raster::Pixel* pBackground = m_bmBackground.Bits();
    raster::Pixel* pComposite = m_bmComposite.Bits();
    // Where two layers' spans overlap, those pixels are simply composed twice.
    for (std::vector<RowSpan>& spans : m_avDirtySpans) {
        for (std::size_t x = 0; x < spans.size(); ++x) {
            RowSpan& span = spans[x];
            for (int y = span.nTop; y < span.nBottom; ++y) {
                const std::size_t i = static_cast<std::size_t>(y) * nWidth + x;
                raster::Pixel nPixel = pBackground[i];
                for (std::size_t k = 0; k < nShown; ++k)
                    nPixel |= shown[k][i];
                pComposite[i] = nPixel;
            }
            span = {};
        }
    }
}
