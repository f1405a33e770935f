#include "ui/plot_traces.h"

#include "engine/readout_format.h"

namespace plot_traces {

const std::array<Trace, 5> kTraces{{
    {waveform::Trace::Vin, "V (in)", "V", "volts", &CWaveformPlot::ValueVin, &CWaveformPlot::m_bShowVin},
    {waveform::Trace::Iin, "I (in)", "A", "amperes", &CWaveformPlot::ValueIin, &CWaveformPlot::m_bShowIin},
    {waveform::Trace::VR, "V(R)", "V", "volts", &CWaveformPlot::ValueVR, &CWaveformPlot::m_bShowVR},
    {waveform::Trace::VL, "V(L)", "V", "volts", &CWaveformPlot::ValueVL, &CWaveformPlot::m_bShowVL},
    {waveform::Trace::VC, "V(C)", "V", "volts", &CWaveformPlot::ValueVC, &CWaveformPlot::m_bShowVC},
}};

std::vector<const Trace*> VisibleTraces(const CWaveformPlot& plot)
{
    std::vector<const Trace*> vTraces;
    for (const Trace& trace : kTraces) {
        if (plot.*(trace.pbShown))
            vTraces.push_back(&trace);
    }
    return vTraces;
}

const Trace& SourceTrace(const CWaveformPlot& plot)
{
    return plot.m_bConstantV ? kTraces[0] : kTraces[1];
}

QColor ColourOf(const CWaveformPlot& plot, const Trace& trace)
{
    const raster::Colorref cr = plot.TraceColour(trace.eTrace);
    return {static_cast<int>(cr & 0xFFu), static_cast<int>((cr >> 8) & 0xFFu), static_cast<int>((cr >> 16) & 0xFFu)};
}

double ValueAt(const CWaveformPlot& plot, const Trace& trace, double x)
{
    return (plot.*(trace.pValue))(x);
}

double DegreesAt(const CWaveformPlot& plot, double x)
{
    return readout::DegreesOf(MicrosecondsAt(plot, x));
}

double MicrosecondsAt(const CWaveformPlot& plot, double x)
{
    return x * plot.m_dRadiansPerPixel;
}

} // namespace plot_traces
