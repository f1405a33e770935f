#include "engine/waveform_plot.h"

#include "raster/operations.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <climits>
#include <cstdint>
#include <new>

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

    if (!MakeCoverage()) {
        DeleteLayers();
        return FALSE;
    }

    // Trace layers start black with nothing covered, and the first compose rebuilds everything.
    for (raster::CSurface* pLayer : {&m_bmVin, &m_bmIin, &m_bmVR, &m_bmVL, &m_bmVC})
        raster::FillBlack(*pLayer, pLayer->Bounds());
    const auto nColumns = static_cast<std::size_t>(m_nWidth);
    for (std::vector<raster::ColumnCover>& covers : m_avTraceCovers)
        covers.assign(nColumns, raster::ColumnCover{});
    for (DirtyRows& dirty : m_aDirtyRows) {
        dirty.vOld.assign(nColumns, RowSpan{});
        dirty.vNew.assign(nColumns, RowSpan{});
    }
    m_abDirty = {};
    m_aTracePixel = {};
    for (std::vector<int>& rows : m_avDrawnRows)
        rows.clear();
    m_bComposeWhole = true;

    // The axis lines run one pixel past the far edge, as the line's end point is not drawn.
    raster::FillBlack(m_bmBackground, m_bmBackground.Bounds());
    const raster::Pen axisPen = raster::MakePen(kAxisWidth * m_nPenScale, kAxisColour);
    raster::CLinePainter painter(m_bmBackground, axisPen);
    painter.MoveTo(0, 0);
    painter.LineTo(0, m_nHeight < INT_MAX ? m_nHeight + 1 : INT_MAX);
    painter.MoveTo(0, m_nHeight >> 1);
    painter.LineTo(m_nWidth < INT_MAX ? m_nWidth + 1 : INT_MAX, m_nHeight >> 1);

    // The background is the axis colour on black, so one coverage bit describes it.
    m_backgroundPixel = axisPen.nPixel;
    const auto nRows = static_cast<std::size_t>(m_nHeight);
    for (std::size_t y = 0; y < nRows; ++y) {
        const raster::Pixel* pRow = m_bmBackground.Scanline(static_cast<int>(y));
        for (std::size_t x = 0; x < nColumns; ++x) {
            assert(pRow[x] == raster::kBlackPixel || pRow[x] == m_backgroundPixel);
            if (pRow[x] != raster::kBlackPixel)
                m_pCoverage[x * nRows + y] = kBackgroundBit;
        }
    }

    ComputeImpedance();
    DrawAllTraces();
    Compose();
    return TRUE;
}

// One byte per pixel, all clear; an empty coverage when the memory cannot be had, as a layer.
bool CWaveformPlot::MakeCoverage()
{
    const std::size_t nBytes = static_cast<std::size_t>(m_nWidth) * static_cast<std::size_t>(m_nHeight);
    m_pCoverage.reset(new (std::nothrow) std::uint8_t[nBytes]);
    if (!m_pCoverage)
        return false;
    std::fill_n(m_pCoverage.get(), nBytes, std::uint8_t{0});
    return true;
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
    m_pCoverage.reset();
    for (std::vector<raster::ColumnCover>& covers : m_avTraceCovers)
        covers.clear();
    for (std::vector<int>& rows : m_avDrawnRows)
        rows.clear();
    for (DirtyRows& dirty : m_aDirtyRows) {
        dirty.vOld.clear();
        dirty.vNew.clear();
    }
    m_bComposeWhole = true;
}
