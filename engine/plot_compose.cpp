#include "engine/waveform_plot.h"

#include <algorithm>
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
    std::array<const raster::Pixel*, kTraceCount> shownBits{};
    std::array<const std::vector<RowSpan>*, kTraceCount> shownSpans{};
    std::size_t nShown = 0;
    for (std::size_t t = 0; t < kTraceCount; ++t) {
        if (ShownFlagOf(static_cast<Trace>(t)) == 0)
            continue;
        shownBits[nShown] = LayerOf(static_cast<Trace>(t)).Bits();
        shownSpans[nShown] = &m_avTraceSpans[t];
        ++nShown;
    }
    const auto nWidth = static_cast<std::size_t>(m_nWidth);
    const raster::Pixel* pBackground = m_bmBackground.Bits();
    raster::Pixel* pComposite = m_bmComposite.Bits();

    for (std::size_t x = 0; x < nWidth; ++x) {
        // The rows of this column that some layer dirtied, as disjoint spans in top-down order.
        std::array<RowSpan, kTraceCount> dirty{};
        std::size_t nDirty = 0;
        for (std::vector<RowSpan>& spans : m_avDirtySpans) {
            RowSpan span = spans[x];
            if (span.IsEmpty())
                continue;
            spans[x] = {};
            std::size_t i = nDirty++;
            for (; i > 0 && dirty[i - 1].nTop > span.nTop; --i)
                dirty[i] = dirty[i - 1];
            dirty[i] = span;
        }
        if (nDirty == 0)
            continue;
        std::size_t nMerged = 0;
        for (std::size_t i = 1; i < nDirty; ++i) {
            if (dirty[i].nTop <= dirty[nMerged].nBottom)
                dirty[nMerged].nBottom = std::max(dirty[nMerged].nBottom, dirty[i].nBottom);
            else
                dirty[++nMerged] = dirty[i];
        }

        // A trace layer is black outside the rows its trace covers, so only those rows of each
        // visible layer are ORed over the background.
        for (std::size_t d = 0; d <= nMerged; ++d) {
            const RowSpan rows = dirty[d];
            for (int y = rows.nTop; y < rows.nBottom; ++y) {
                const std::size_t i = static_cast<std::size_t>(y) * nWidth + x;
                pComposite[i] = pBackground[i];
            }
            for (std::size_t k = 0; k < nShown; ++k) {
                const RowSpan covered = (*shownSpans[k])[x];
                const int nBottom = std::min(covered.nBottom, rows.nBottom);
                for (int y = std::max(covered.nTop, rows.nTop); y < nBottom; ++y) {
                    const std::size_t i = static_cast<std::size_t>(y) * nWidth + x;
                    pComposite[i] |= shownBits[k][i];
                }
            }
        }
    }
}
