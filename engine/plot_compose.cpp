#include "engine/waveform_plot.h"

#include <algorithm>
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

// The composite is the background ORed with every visible trace layer. It is rebuilt whole the
// first time; after that only where a layer changed or was shown or hidden since the last time,
// which gives the same pixels.
void CWaveformPlot::Compose()
{
    if (!CanDraw() || m_bmComposite.IsEmpty())
        return;
    std::array<bool, kTraceCount> abShown{};
    auto nShownBits = static_cast<std::uint8_t>(kBackgroundBit);
    for (std::size_t t = 0; t < kTraceCount; ++t) {
        abShown[t] = ShownFlagOf(static_cast<Trace>(t)) != 0;
        if (abShown[t])
            nShownBits = static_cast<std::uint8_t>(nShownBits | (1u << t));
    }

    if (m_bComposeWhole) {
        DirtyRows whole;
        whole.vOld.assign(static_cast<std::size_t>(m_nWidth), RowSpan{0, m_nHeight});
        whole.vNew.assign(static_cast<std::size_t>(m_nWidth), RowSpan{});
        ComposeDirtyRows(whole, nShownBits);
    } else {
        for (std::size_t t = 0; t < kTraceCount; ++t) {
            // A layer hidden at the last compose and still hidden changes no pixel of it.
            if (!abShown[t] && !m_abComposedShown[t])
                continue;
            if (abShown[t] != m_abComposedShown[t]) {
                const std::vector<raster::ColumnCover>& covered = m_avTraceCovers[t];
                std::vector<RowSpan>& dirty = m_aDirtyRows[t].vNew;
                for (std::size_t x = 0; x < dirty.size(); ++x) {
                    if (covered[x].IsEmpty())
                        continue;
                    dirty[x] = dirty[x].IsEmpty() ? RowSpan{covered[x].nTop, covered[x].nBottom}
                                                  : RowSpan{std::min(dirty[x].nTop, covered[x].nTop),
                                                            std::max(dirty[x].nBottom, covered[x].nBottom)};
                }
                m_abDirty[t] = true;
            }
            if (m_abDirty[t])
                ComposeDirtyRows(m_aDirtyRows[t], nShownBits);
        }
    }
    for (std::size_t t = 0; t < kTraceCount; ++t) {
        if (m_abDirty[t]) {
            std::fill(m_aDirtyRows[t].vOld.begin(), m_aDirtyRows[t].vOld.end(), RowSpan{});
            std::fill(m_aDirtyRows[t].vNew.begin(), m_aDirtyRows[t].vNew.end(), RowSpan{});
            m_abDirty[t] = false;
        }
    }
    m_abComposedShown = abShown;
    m_bComposeWhole = false;
}

// Rebuilds the rows of each column that a layer marked, old and new, from the coverage. Spans of
// different layers, or a layer's old and new ones, may overlap; a pixel rebuilt twice comes out
// the same.
void CWaveformPlot::ComposeDirtyRows(const DirtyRows& dirty, std::uint8_t nShownBits)
{
    // The colour of every combination of coverage bits.
    std::array<raster::Pixel, 2 * kBackgroundBit> aColour{};
    aColour[0] = raster::kBlackPixel;
    for (std::size_t nBits = 1; nBits < aColour.size(); ++nBits) {
        const std::size_t nLowest = nBits & (~nBits + 1);
        const raster::Pixel lowest =
            nLowest == kBackgroundBit ? m_backgroundPixel : m_aTracePixel[static_cast<std::size_t>(std::countr_zero(nLowest))];
        aColour[nBits] = aColour[nBits & (nBits - 1)] | lowest;
    }

    const auto nWidth = static_cast<std::size_t>(m_nWidth);
    const auto nHeight = static_cast<std::size_t>(m_nHeight);
    raster::Pixel* pComposite = m_bmComposite.Bits();
    const std::uint8_t* pCoverage = m_pCoverage.get();
    const auto rebuild = [&](std::size_t x, RowSpan rows) {
        raster::Pixel* pPixel = pComposite + static_cast<std::size_t>(rows.nTop) * nWidth + x;
        const std::uint8_t* pColumn = pCoverage + x * nHeight;
        for (int y = rows.nTop; y < rows.nBottom; ++y, pPixel += nWidth)
            *pPixel = aColour[pColumn[y] & nShownBits];
    };
    for (std::size_t x = 0; x < nWidth; ++x) {
        rebuild(x, dirty.vOld[x]);
        rebuild(x, dirty.vNew[x]);
    }
}
