#include "ui/plot_traces.h"

#include "engine/readout_format.h"

namespace plot_traces {

const std::array<Trace, 5> kTraces{{
    {"V (in)", "V", "volts", &CWaveformPlot::ValueVin, &CWaveformPlot::m_bShowVin},
    {"I (in)", "A", "amperes", &CWaveformPlot::ValueIin, &CWaveformPlot::m_bShowIin},
    {"V(R)", "V", "volts", &CWaveformPlot::ValueVR, &CWaveformPlot::m_bShowVR},
    {"V(L)", "V", "volts", &CWaveformPlot::ValueVL, &CWaveformPlot::m_bShowVL},
    {"V(C)", "V", "volts", &CWaveformPlot::ValueVC, &CWaveformPlot::m_bShowVC},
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
    if (&trace == &kTraces[0] || &trace == &kTraces[1])
        return &trace == &SourceTrace(plot) ? QColor(255, 255, 255) : QColor(255, 0, 0);
    if (&trace == &kTraces[2])
        return {0, 255, 0};
    if (&trace == &kTraces[3])
        return {255, 255, 0};
    return {0, 255, 255};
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
