/*
 * Builds the reference pictures that the tests compare the engine against. RenderTrace samples the
 * plot's value function once per column, turns each value into a row with RowOf, and draws the
 * rows as a polyline whose pen is twice the plot's pen scale wide. RenderBackground paints the
 * axis stripes, and RenderComposite ORs each shown engine layer over a freshly rendered background
 * through Blit. The engine's own layers and background are read through PlotInternals.
 * FirstDifference reports the first mismatching pixel for failure messages.
 */
#include "reference_render.h"

#include "raster/operations.h"
#include "plot_internals.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <utility>
#include <vector>

namespace reference {
namespace {

// Vin and Iin trade colours when the source mode flips, so the quantity held constant always gets
// the same colour; the three component traces ignore the mode.
raster::Colorref ColourOf(const CWaveformPlot& plot, Trace trace)
{
    switch (trace) {
    case Trace::Vin: return PlotInternals::ConstantV(plot) ? 0x00FFFFFF : 0x000000FF;
    case Trace::Iin: return PlotInternals::ConstantV(plot) ? 0x000000FF : 0x00FFFFFF;
    case Trace::VR: return 0x0000FF00;
    case Trace::VL: return 0x0000FFFF;
    case Trace::VC: return 0x00FFFF00;
    }
    // Reached only for a value outside the enumerators, such as a cast integer; it gives colour 0.
    return 0;
}

// Rows whose product fits comfortably are exactly the truncated ones; anything else lies so far
// off the layer that any row beyond it gives the same clipped picture.
int RowOf(const CWaveformPlot& plot, double dValue)
{
    // The product is taken in double and only then widened, so a huge value has already become
    // infinity; long double lets CenterY minus the truncated product go past int's range without
    // wrapping.
    const long double dProduct = static_cast<long double>(dValue * PlotInternals::PixelsPerUnit(plot));
    // Truncation is toward zero: with CenterY 110, a product of 37.9 gives row 73 and one of -37.9
    // gives row 147.
    const long double dRow = PlotInternals::CenterY(plot) - std::trunc(dProduct);
    // NaN is pinned together with the rows far above the layer.
    if (std::isnan(dRow) || dRow < -2147483648.0L)
        return -2147483647 - 1;
    if (dRow > 2147483647.0L)
        return 2147483647;
    return static_cast<int>(dRow);
}

} // namespace

// x is a double, so a caller may ask between columns; RenderTrace asks only at whole columns.
double ValueOf(const CWaveformPlot& plot, Trace trace, double x)
{
    return plot.ValueOf(trace, x);
}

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

raster::CSurface LayerOf(const CWaveformPlot& plot, Trace trace)
{
    return PlotInternals::Layer(plot, trace);
}

// Slot 0 holds a copy of PlotInternals::Background, which is empty while the composite is; slots 1
// to 5 follow kAllTraces; slot 6 holds the composite, copied so the array owns its pixels.
std::array<raster::CSurface, 7> AllLayers(const CWaveformPlot& plot)
{
    std::array<raster::CSurface, 7> layers{};
    layers.front() = CopyOf(PlotInternals::Background(plot));
    for (std::size_t t = 0; t < waveform::kTraceCount; ++t)
        layers[t + 1] = LayerOf(plot, kAllTraces[t]);
    layers.back() = CopyOf(plot.Composite());
    return layers;
}

// n rows give n - 1 segments, so fewer than two rows draw nothing. Writing i + 1 < size rather
// than i < size - 1 keeps an empty span from wrapping the unsigned size. Each inner endpoint is
// drawn by both of its segments.
void DrawPolyline(raster::CSurface& surface, const raster::Pen& pen, int nFirstX, std::span<const int> rows)
{
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        const int x = nFirstX + static_cast<int>(i);
        raster::DrawLine(surface, pen, x, rows[i], x + 1, rows[i + 1]);
    }
}

namespace {

// Clips the half-open range [nStart, nStart + nCount) of a signed axis to [0, nLimit) and gives
// the first kept index relative to nStart and how many are kept.
struct AxisSpan {
    std::int64_t nSkip;
    std::int64_t nKeep;
};

// The end is computed in 64 bits, so start plus count cannot overflow. Example: start -3, count
// 10, limit 5 gives skip 3, keep 5. A range wholly outside gives keep 0, never a negative count.
AxisSpan ClipSpan(std::int64_t nStart, std::int64_t nCount, std::int64_t nLimit)
{
    const std::int64_t nFirst = std::max<std::int64_t>(nStart, 0);
    const std::int64_t nEnd = std::min<std::int64_t>(nStart + nCount, nLimit);
    return {nFirst - nStart, std::max<std::int64_t>(nEnd - nFirst, 0)};
}

} // namespace

void Blit(raster::CSurface& dst, int nDstX, int nDstY, int nWidth, int nHeight, const raster::CSurface& src,
          int nSrcX, int nSrcY, RasterOp op)
{
    if (dst.IsEmpty() || src.IsEmpty() || nWidth <= 0 || nHeight <= 0)
        return;
    // Clip the block against the destination, then what is left against the source.
    AxisSpan xDst = ClipSpan(nDstX, nWidth, dst.Width());
    AxisSpan yDst = ClipSpan(nDstY, nHeight, dst.Height());
    // The source range starts where the destination clip left off, so the two clips stay aligned
    // and their skips add up in the offsets below.
    const AxisSpan xSrc = ClipSpan(std::int64_t{nSrcX} + xDst.nSkip, xDst.nKeep, src.Width());
    const AxisSpan ySrc = ClipSpan(std::int64_t{nSrcY} + yDst.nSkip, yDst.nKeep, src.Height());
    // Only the source keeps need checking, because each is clipped from the destination keep and
    // cannot exceed it.
    if (xSrc.nKeep <= 0 || ySrc.nKeep <= 0)
        return;
    // Example: destination x -2, source x 0, width 10, both surfaces 5 wide. The destination clip
    // skips 2 and keeps 5; the source range [2, 7) clips to [2, 5). So three pixels go from source
    // x 2 to destination x 0.
    const auto nDx = static_cast<int>(nDstX + xDst.nSkip + xSrc.nSkip);
    const auto nDy = static_cast<int>(nDstY + yDst.nSkip + ySrc.nSkip);
    const auto nSx = static_cast<int>(nSrcX + xDst.nSkip + xSrc.nSkip);
    const auto nSy = static_cast<int>(nSrcY + yDst.nSkip + ySrc.nSkip);
    const auto nW = static_cast<int>(xSrc.nKeep);
    const auto nH = static_cast<int>(ySrc.nKeep);

    for (int row = 0; row < nH; ++row) {
        raster::Pixel* pDst = dst.Scanline(nDy + row) + nDx;
        const raster::Pixel* pSrc = src.Scanline(nSy + row) + nSx;
        switch (op) {
        case RasterOp::Copy:
            std::copy(pSrc, pSrc + nW, pDst);
            break;
        // A zero source pixel leaves the destination as it was, which is how layers stack in the
        // composite.
        case RasterOp::Or:
            for (int i = 0; i < nW; ++i)
                pDst[i] |= pSrc[i];
            break;
        }
    }
}

raster::CSurface CopyOf(const raster::CSurface& surface)
{
    // On an empty input, Blit returns at once, so nothing is copied.
    raster::CSurface copy = raster::CSurface::Make(surface.Width(), surface.Height());
    Blit(copy, 0, 0, surface.Width(), surface.Height(), surface, 0, 0, RasterOp::Copy);
    return copy;
}

raster::CSurface RenderTrace(const CWaveformPlot& plot, Trace trace)
{
    raster::CSurface layer = raster::CSurface::Make(plot.Width(), plot.Height());
    RenderTrace(layer, plot, trace);
    return layer;
}

// The layer is cleared first, so a reused surface carries nothing over. Width w gives w sample
// points and w - 1 segments.
void RenderTrace(raster::CSurface& layer, const CWaveformPlot& plot, Trace trace)
{
    raster::FillBlack(layer, layer.Bounds());
    std::vector<int> rows;
    for (int x = 0; x < plot.Width(); ++x)
        rows.push_back(RowOf(plot, ValueOf(plot, trace, x)));
    // A pen widened for a screen of high resolution is a square nib.
    const raster::Nib eNib = plot.PenScale() > 1 ? raster::Nib::Square : raster::Nib::Beside;
    DrawPolyline(layer, raster::MakePen(2 * plot.PenScale(), ColourOf(plot, trace), eNib), 0, rows);
}

raster::CSurface RenderBackground(int nWidth, int nHeight, int nPenScale)
{
    raster::CSurface layer = raster::CSurface::Make(nWidth, nHeight);
    RenderBackground(layer, nPenScale);
    return layer;
}

// At height 220 and scale 2, columns 0 and 1 and rows 110 and 111 are teal; at the odd height 31,
// the stripe starts at row 15.
void RenderBackground(raster::CSurface& layer, int nPenScale)
{
    raster::FillBlack(layer, layer.Bounds());
    const raster::Pixel nTeal = raster::PixelFromColorref(0x00808000);
    const int nHeight = layer.Height();
    // The left columns and the rows from the middle one down, as many as the scale, all the way.
    for (int y = 0; y < nHeight; ++y) {
        for (int x = 0; x < layer.Width(); ++x) {
            if (x < nPenScale || (y >= nHeight / 2 && y < nHeight / 2 + nPenScale))
                layer.Scanline(y)[x] = nTeal;
        }
    }
}

// Only the trace layers come from the engine; the background is rendered here, so a wrong engine
// background shows up as a composite mismatch.
raster::CSurface RenderComposite(const CWaveformPlot& plot)
{
    raster::CSurface composite = RenderBackground(plot.Width(), plot.Height(), plot.PenScale());
    for (const Trace trace : kAllTraces) {
        if (plot.IsShown(trace))
            Blit(composite, 0, 0, plot.Width(), plot.Height(), LayerOf(plot, trace), 0, 0, RasterOp::Or);
    }
    return composite;
}

bool SameSurface(const raster::CSurface& a, const raster::CSurface& b)
{
    return FirstDifference(a, b).empty();
}

// A size mismatch is reported before any pixel is compared; pixels are scanned row by row, so the
// first difference in reading order is reported, in hex.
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
