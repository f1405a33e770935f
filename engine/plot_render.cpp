#include "engine/waveform_plot.h"

#include "engine/trace_colours.h"
#include "raster/pen.h"

#include <array>

namespace {

constexpr int kTraceWidth = 2;

} // namespace

raster::Colorref CWaveformPlot::TraceColour(Trace trace) const
{
    return waveform::ColorrefOf(waveform::ColourOf(trace, m_bConstantV != FALSE));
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
