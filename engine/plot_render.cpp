#include "engine/waveform_plot.h"

#include "raster/operations.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>

namespace {

constexpr raster::Colorref kGreen = 0x0000FF00;
constexpr raster::Colorref kYellow = 0x0000FFFF;
constexpr raster::Colorref kCyan = 0x00FFFF00;
constexpr raster::Colorref kWhite = 0x00FFFFFF;
constexpr raster::Colorref kRed = 0x000000FF;
constexpr int kTraceWidth = 2;

// Beyond this a product names no row of any layer seen from any zero line: 2^32 pixels.
constexpr double kFarOutside = 4294967296.0;

} // namespace

int CWaveformPlot::RowOf(double dValue) const
{
    // The design's row is m_nCenterY - trunc(value x pixels per unit). A product that is not
    // finite or does not fit an int (Z = 0 makes one) must not reach the conversion, so it is
    // saturated first; the row it gives then lies far off the layer and is clipped away. Every
    // product whose design row is an int gives exactly that row.
    const double dProduct = dValue * m_dPixelsPerUnit;
    const double dSafe = std::isnan(dProduct) ? kFarOutside : std::clamp(dProduct, -kFarOutside, kFarOutside);
    const std::int64_t nRow = std::int64_t{m_nCenterY} - static_cast<std::int64_t>(dSafe);
    return static_cast<int>(std::clamp<std::int64_t>(nRow, INT_MIN, INT_MAX));
}

void CWaveformPlot::DrawTrace(raster::CSurface& layer, ValueFn pValue, raster::Colorref cr)
{
    if (!CanDraw() || layer.IsEmpty())
        return;
    raster::FillBlack(layer, layer.Bounds());
    const raster::Pen pen = raster::MakePen(kTraceWidth, cr);
    raster::CLinePainter painter(layer, pen);
    painter.MoveTo(0, RowOf((this->*pValue)(0.0)));
    for (int x = 1; x < m_nWidth; ++x)
        painter.LineTo(x, RowOf((this->*pValue)(static_cast<double>(x))));
}

void CWaveformPlot::DrawVR()
{
    DrawTrace(m_bmVR, &CWaveformPlot::ValueVR, kGreen);
}

void CWaveformPlot::DrawVL()
{
    DrawTrace(m_bmVL, &CWaveformPlot::ValueVL, kYellow);
}

void CWaveformPlot::DrawVC()
{
    DrawTrace(m_bmVC, &CWaveformPlot::ValueVC, kCyan);
}

// The quantity that the source holds constant is white, the other red.
void CWaveformPlot::DrawVin()
{
    DrawTrace(m_bmVin, &CWaveformPlot::ValueVin, m_bConstantV ? kWhite : kRed);
}

void CWaveformPlot::DrawIin()
{
    DrawTrace(m_bmIin, &CWaveformPlot::ValueIin, m_bConstantV ? kRed : kWhite);
}

void CWaveformPlot::DrawAllTraces()
{
    DrawVR();
    DrawVL();
    DrawVC();
    DrawVin();
    DrawIin();
}

void CWaveformPlot::Compose()
{
    if (!CanDraw())
        return;
    // The whole layer, whatever its size, so that no stale pixel survives in a large composite.
    raster::Blit(m_bmComposite, 0, 0, m_nWidth, m_nHeight, m_bmBackground, 0, 0, raster::RasterOp::Copy);
    const std::array<std::pair<const raster::CSurface*, BOOL>, 5> traces = {{
        {&m_bmVin, m_bShowVin},
        {&m_bmIin, m_bShowIin},
        {&m_bmVR, m_bShowVR},
        {&m_bmVL, m_bShowVL},
        {&m_bmVC, m_bShowVC},
    }};
    for (const auto& [pLayer, bShow] : traces) {
        if (bShow)
            raster::Blit(m_bmComposite, 0, 0, m_nWidth, m_nHeight, *pLayer, 0, 0, raster::RasterOp::Or);
    }
}
