#include "engine/waveform_plot.h"

#include "raster/operations.h"

#include <algorithm>
#include <array>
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

    const std::array<raster::CSurface*, 7> layers = {&m_bmBackground, &m_bmVin, &m_bmIin, &m_bmVR,
                                                     &m_bmVL,         &m_bmVC,  &m_bmComposite};
    for (raster::CSurface* pLayer : layers) {
        *pLayer = raster::CSurface::Make(m_nWidth, m_nHeight);
        if (pLayer->IsEmpty()) {
            DeleteLayers();
            return FALSE;
        }
    }

    // Trace layers start black with nothing covered, and the first compose rebuilds everything.
    for (raster::CSurface* pLayer : {&m_bmVin, &m_bmIin, &m_bmVR, &m_bmVL, &m_bmVC})
        raster::FillBlack(*pLayer, pLayer->Bounds());
    const auto nColumns = static_cast<std::size_t>(m_nWidth);
    for (std::vector<RowSpan>& spans : m_avTraceSpans)
        spans.assign(nColumns, RowSpan{});
    for (std::vector<RowSpan>& spans : m_avDirtySpans)
        spans.assign(nColumns, RowSpan{});
    m_bComposeWhole = true;

    // The axis lines run one pixel past the far edge, as the line's end point is not drawn.
    raster::FillBlack(m_bmBackground, m_bmBackground.Bounds());
    const raster::Pen axisPen = raster::MakePen(kAxisWidth * m_nPenScale, kAxisColour);
    raster::CLinePainter painter(m_bmBackground, axisPen);
    painter.MoveTo(0, 0);
    painter.LineTo(0, m_nHeight < INT_MAX ? m_nHeight + 1 : INT_MAX);
    painter.MoveTo(0, m_nHeight >> 1);
    painter.LineTo(m_nWidth < INT_MAX ? m_nWidth + 1 : INT_MAX, m_nHeight >> 1);

    ComputeImpedance();
    DrawAllTraces();
    Compose();
    return TRUE;
}

void CWaveformPlot::DeleteLayers()
{
    m_bmBackground.Reset();
    m_bmVin.Reset();
    m_bmIin.Reset();
    m_bmVR.Reset();
    m_bmVL.Reset();
    m_bmVC.Reset();
    m_bmComposite.Reset();
    for (std::vector<RowSpan>& spans : m_avTraceSpans)
        spans.clear();
    for (std::vector<RowSpan>& spans : m_avDirtySpans)
        spans.clear();
    m_bComposeWhole = true;
}
