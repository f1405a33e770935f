#include "engine/waveform_plot.h"

#include "raster/pen.h"

#include <array>

namespace {

constexpr raster::Colorref kGreen = 0x0000FF00;
constexpr raster::Colorref kYellow = 0x0000FFFF;
constexpr raster::Colorref kCyan = 0x00FFFF00;
constexpr raster::Colorref kWhite = 0x00FFFFFF;
constexpr raster::Colorref kRed = 0x000000FF;
constexpr int kTraceWidth = 2;

} // namespace

raster::Colorref CWaveformPlot::TraceColour(waveform::Trace trace) const
{
    switch (trace) {
    case Trace::VR: return kGreen;
    case Trace::VL: return kYellow;
    case Trace::VC: return kCyan;
    // The quantity that the source holds constant is white, the other red.
    case Trace::Vin: return m_bConstantV ? kWhite : kRed;
    case Trace::Iin: return m_bConstantV ? kRed : kWhite;
    }
    return kGreen;
}

void CWaveformPlot::DrawTrace(Trace trace)
{
    CTraceRaster& traceRaster = TraceOf(trace).raster;
    if (!CanDraw() || !traceRaster.IsMade())
        return;
    ComputeRows(trace);
    // Widened for a screen of high resolution, the pen is a square nib, so that the trace keeps an
    // even weight at every slope; at the standard resolution it is the design's 2-pixel pen.
    const raster::Nib eNib = m_nPenScale > 1 ? raster::Nib::Square : raster::Nib::Beside;
    const raster::Pen pen = raster::MakePen(kTraceWidth * m_nPenScale, TraceColour(trace), eNib);
    if (pen.nPixel != traceRaster.Colour()) {
        std::array<raster::Pixel, kTraceCount> aColours = TraceColours();
        aColours[static_cast<std::size_t>(trace)] = pen.nPixel;
        MakeBitColours(aColours);
    }
    traceRaster.Redraw(m_vRows, pen, Target());
}

void CWaveformPlot::DrawAllTraces()
{
    DrawVR();
    DrawVL();
    DrawVC();
    DrawVin();
    DrawIin();
}
