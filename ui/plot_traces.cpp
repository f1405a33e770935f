/*
 * Names, units and colours of the five waveforms, and thin wrappers that read the engine's values
 * and angles by column. VisibleTraces and SourceTrace hand out pointers and references into
 * kTraces, which lives for the whole program.
 */
#include "ui/plot_traces.h"

#include "engine/readout_format.h"

namespace plot_traces {

const std::array<Trace, 5> kTraces{{
    {waveform::Trace::Vin, "V (in)", "V", "volts"},
    {waveform::Trace::Iin, "I (in)", "A", "amperes"},
    {waveform::Trace::VR, "V(R)", "V", "volts"},
    {waveform::Trace::VL, "V(L)", "V", "volts"},
    {waveform::Trace::VC, "V(C)", "V", "volts"},
}};

std::vector<const Trace*> VisibleTraces(const CWaveformPlot& plot)
{
    std::vector<const Trace*> vTraces;
    for (const Trace& trace : kTraces) {
        if (plot.IsShown(trace.eTrace))
            vTraces.push_back(&trace);
    }
    return vTraces;
}

const Trace& SourceTrace(const CWaveformPlot& plot)
{
    // kTraces[0] is V (in), kTraces[1] is I (in).
    return plot.IsConstantV() ? kTraces[0] : kTraces[1];
}

QColor ColourOf(const CWaveformPlot& plot, const Trace& trace)
{
    const raster::Colorref cr = plot.TraceColour(trace.eTrace);
    // The low byte is red, the next green, the next blue: 0x0000FF gives pure red.
    return {static_cast<int>(cr & 0xFFu), static_cast<int>((cr >> 8) & 0xFFu), static_cast<int>((cr >> 16) & 0xFFu)};
}

double ValueAt(const CWaveformPlot& plot, const Trace& trace, double x)
{
    return plot.ValueOf(trace.eTrace, x);
}

double DegreesAt(const CWaveformPlot& plot, double x)
{
    // The radian count of the column, converted to degrees.
    return readout::DegreesOf(MicrosecondsAt(plot, x));
}

double MicrosecondsAt(const CWaveformPlot& plot, double x)
{
    // The column number times the radians one column spans.
    return x * plot.RadiansPerPixel();
}

} // namespace plot_traces
