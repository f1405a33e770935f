#include "reference_render.h"

#include "raster/operations.h"

#include <cmath>
#include <cstring>
#include <sstream>
#include <utility>

namespace reference {
namespace {

raster::Colorref ColourOf(const CWaveformPlot& plot, Trace trace)
{
    switch (trace) {
    case Trace::Vin: return plot.m_bConstantV ? 0x00FFFFFF : 0x000000FF;
    case Trace::Iin: return plot.m_bConstantV ? 0x000000FF : 0x00FFFFFF;
    case Trace::VR: return 0x0000FF00;
    case Trace::VL: return 0x0000FFFF;
    case Trace::VC: return 0x00FFFF00;
    }
    return 0;
}

double ValueOf(const CWaveformPlot& plot, Trace trace, double x)
{
    switch (trace) {
    case Trace::Vin: return plot.ValueVin(x);
    case Trace::Iin: return plot.ValueIin(x);
    case Trace::VR: return plot.ValueVR(x);
    case Trace::VL: return plot.ValueVL(x);
    case Trace::VC: return plot.ValueVC(x);
    }
    return 0.0;
}

// Rows whose product fits comfortably are exactly the truncated ones; anything else lies so far
// off the layer that any row beyond it gives the same clipped picture.
int RowOf(const CWaveformPlot& plot, double dValue)
{
    const long double dProduct = static_cast<long double>(dValue * plot.m_dPixelsPerUnit);
    const long double dRow = plot.m_nCenterY - std::trunc(dProduct);
    if (std::isnan(dRow) || dRow < -2147483648.0L)
        return -2147483647 - 1;
    if (dRow > 2147483647.0L)
        return 2147483647;
    return static_cast<int>(dRow);
}

} // namespace

const char* NameOf(Trace trace)
{
    switch (trace) {
    case Trace::Vin: return "V (in)";
    case Trace::Iin: return "I (in)";
    case Trace::VR: return "V(R)";
    case Trace::VL: return "V(L)";
    case Trace::VC: return "V(C)";
    }
    return "?";
}

const raster::CSurface& LayerOf(const CWaveformPlot& plot, Trace trace)
{
    switch (trace) {
    case Trace::Vin: return plot.m_bmVin;
    case Trace::Iin: return plot.m_bmIin;
    case Trace::VR: return plot.m_bmVR;
    case Trace::VL: return plot.m_bmVL;
    case Trace::VC: return plot.m_bmVC;
    }
    return plot.m_bmVin;
}

raster::CSurface& LayerOf(CWaveformPlot& plot, Trace trace)
{
    return const_cast<raster::CSurface&>(LayerOf(std::as_const(plot), trace));
}

raster::CSurface RenderTrace(const CWaveformPlot& plot, Trace trace)
{
    raster::CSurface layer = raster::CSurface::Make(plot.m_nWidth, plot.m_nHeight);
    raster::FillBlack(layer, layer.Bounds());
    const raster::Pen pen = raster::MakePen(2 * plot.m_nPenScale, ColourOf(plot, trace));
    int nPrevY = RowOf(plot, ValueOf(plot, trace, 0.0));
    for (int x = 1; x < plot.m_nWidth; ++x) {
        const int y = RowOf(plot, ValueOf(plot, trace, x));
        raster::DrawLine(layer, pen, x - 1, nPrevY, x, y);
        nPrevY = y;
    }
    return layer;
}

raster::CSurface RenderBackground(int nWidth, int nHeight, int nPenScale)
{
    raster::CSurface layer = raster::CSurface::Make(nWidth, nHeight);
    raster::FillBlack(layer, layer.Bounds());
    const raster::Pixel nTeal = raster::PixelFromColorref(0x00808000);
    // The left columns and the rows from the middle one down, as many as the scale, all the way.
    for (int y = 0; y < nHeight; ++y) {
        for (int x = 0; x < nWidth; ++x) {
            if (x < nPenScale || (y >= nHeight / 2 && y < nHeight / 2 + nPenScale))
                layer.Scanline(y)[x] = nTeal;
        }
    }
    return layer;
}

raster::CSurface RenderComposite(const CWaveformPlot& plot)
{
    raster::CSurface composite = RenderBackground(plot.m_nWidth, plot.m_nHeight, plot.m_nPenScale);
    const BOOL shown[] = {plot.m_bShowVin, plot.m_bShowIin, plot.m_bShowVR, plot.m_bShowVL, plot.m_bShowVC};
    for (int i = 0; i < 5; ++i) {
        if (!shown[i])
            continue;
        const raster::CSurface& layer = LayerOf(plot, kAllTraces[i]);
        for (int y = 0; y < plot.m_nHeight; ++y)
            for (int x = 0; x < plot.m_nWidth; ++x)
                composite.Scanline(y)[x] |= layer.At(x, y);
    }
    return composite;
}

bool SameSurface(const raster::CSurface& a, const raster::CSurface& b)
{
    return FirstDifference(a, b).empty();
}

std::string FirstDifference(const raster::CSurface& a, const raster::CSurface& b)
{
    std::ostringstream out;
    if (a.Width() != b.Width() || a.Height() != b.Height()) {
        out << "sizes " << a.Width() << "x" << a.Height() << " and " << b.Width() << "x" << b.Height();
        return out.str();
    }
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            if (a.At(x, y) != b.At(x, y)) {
                out << "pixel (" << x << "," << y << "): " << std::hex << a.At(x, y) << " vs " << b.At(x, y);
                return out.str();
            }
        }
    }
    return {};
}

} // namespace reference
