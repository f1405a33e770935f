#include "engine/waveform_plot.h"

#include "raster/operations.h"

#include <algorithm>
#include <cassert>
#include <climits>

namespace {

// Three periods of the source over the layer's width, as the design writes 6 pi.
constexpr double kThreePeriods = 18.8495559215388;
constexpr raster::Colorref kAxisColour = 0x00808000;
constexpr int kAxisWidth = 1;

} // namespace

BOOL CWaveformPlot::Create(IPlotOwner* pDlg, int nWidth, int nHeight, double dR, double dL, double dC, int nPenScale)
{
    if (pDlg == nullptr || !pDlg->HasWindow())
        return FALSE;

    m_pDlg = pDlg;
    m_nWidth = nWidth;
    m_nHeight = nHeight;
    m_nPenScale = std::clamp(nPenScale, 1, kMaxPenScale);
    m_dR = dR;
    m_dL = dL;
    m_dC = dC;
    m_nCenterY = m_nHeight >> 1;
    m_dPixelsPerUnit = static_cast<double>(m_nHeight) / (m_dFullScale + m_dFullScale);
    m_dRadiansPerPixel = kThreePeriods / static_cast<double>(m_nWidth);

    // The two planes first: a size that cannot be had fails there at once, before the traces'
    // state for each column is filled in, which for a plot wide enough takes gigabytes.
    m_bmComposite = raster::CSurface::Make(m_nWidth, m_nHeight);
    bool bMade = !m_bmComposite.IsEmpty() && m_coverage.Make(m_nWidth, m_nHeight);
    for (PlotTrace& trace : m_aTraces)
        bMade = bMade && trace.raster.Make(m_nWidth, m_nHeight);
    if (!bMade) {
        DeleteLayers();
        return FALSE;
    }
    m_bComposeWhole = true;

    // The background is drawn into the composite, which the first Compose writes again whole from
    // the coverage: it needs no plane of its own, and the start touches no memory the first frame
    // does not show. The axis lines run one pixel past the far edge, as the line's end point is not
    // drawn.
    raster::FillBlack(m_bmComposite, m_bmComposite.Bounds());
    const raster::Pen axisPen = raster::MakePen(kAxisWidth * m_nPenScale, kAxisColour);
    raster::CLinePainter painter(m_bmComposite, axisPen);
    painter.MoveTo(0, 0);
    painter.LineTo(0, m_nHeight < INT_MAX ? m_nHeight + 1 : INT_MAX);
    painter.MoveTo(0, m_nHeight >> 1);
    painter.LineTo(m_nWidth < INT_MAX ? m_nWidth + 1 : INT_MAX, m_nHeight >> 1);

    // The background is the axis colour on black, so one coverage bit describes it.
    m_backgroundColour = axisPen.nPixel;
    for (int y = 0; y < m_nHeight; ++y) {
        const raster::Pixel* pRow = m_bmComposite.Scanline(y);
        for (int x = 0; x < m_nWidth; ++x) {
            assert(pRow[x] == raster::kBlackPixel || pRow[x] == m_backgroundColour);
            if (pRow[x] != raster::kBlackPixel)
                m_coverage.Column(static_cast<std::size_t>(x))[y] = CCoverage::kBackgroundBit;
        }
    }

    ComputeImpedance();
    DrawAllTraces();
    Compose();
    return TRUE;
}

void CWaveformPlot::DeleteLayers()
{
    m_bmComposite.Reset();
    for (PlotTrace& trace : m_aTraces)
        trace.raster.Reset();
    m_coverage.Reset();
    m_bComposeWhole = true;
}
