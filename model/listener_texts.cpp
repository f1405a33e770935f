#include "model/listener_texts.h"

#include "engine/readout_format.h"
#include "model/plot_reading.h"
#include "model/scales.h"

#include <cmath>
#include <numbers>

namespace model {

namespace {

// A waveform is a sine of the source's angle, A sin(angle + shift): its values at the angles 0
// and a quarter period are A sin(shift) and A cos(shift), which give its peak and its shift. Read
// through the value functions, like everything said of the plot.
struct Sine {
    double dPeak;
    double dShiftDegrees;
};

[[nodiscard]] Sine SineOf(const CWaveformPlot& plot, const TraceInfo& trace)
{
    const double dSin = plot.ValueOf(trace.eTrace, 0.0);
    const double dCos = plot.ValueOf(trace.eTrace, (std::numbers::pi / 2.0) / plot.RadiansPerPixel());
    return {std::hypot(dSin, dCos), readout::DegreesOf(std::atan2(dSin, dCos))};
}

[[nodiscard]] std::string TraceSentence(const CWaveformPlot& plot, const TraceInfo& trace)
{
    const Sine sine = SineOf(plot, trace);
    std::string szSentence = std::string(trace.szName) + ": peak " + readout::Format(sine.dPeak) + ' ' +
                             std::string(trace.szUnitWord);
    const std::string szShift = readout::Format(std::fabs(sine.dShiftDegrees));
    if (&trace == &SourceTrace(plot))
        szSentence += ", the source";
    else if (szShift == "0.0")
        szSentence += ", in phase with the source";
    else if (sine.dShiftDegrees > 0.0)
        szSentence += ", leads the source by " + szShift + " degrees";
    else
        szSentence += ", lags the source by " + szShift + " degrees";
    return szSentence;
}

} // namespace

std::string_view PlotName()
{
    return "Waveform plot";
}

std::string ResultsSentence(double dZ, double dPhase)
{
    return "Z " + readout::Format(dZ) + " ohms, phase " + readout::Format(readout::DegreesOf(dPhase)) + " degrees";
}

std::string DescribeSlider(const SliderInfo& slider, int nPosition, const CWaveformPlot& plot)
{
    return ValueTextWithUnit(slider, nPosition) + "; " + ResultsSentence(plot.Z(), plot.Phase());
}

std::string DescribePlot(const CWaveformPlot& plot)
{
    std::string szText = std::string(plot.IsConstantV() ? "Constant V source, " : "Constant I source, ") +
                         ScaleName(plot.FullScale());
    const std::vector<const TraceInfo*> vShown = ShownTraces(plot);
    if (vShown.empty())
        szText += ". No waveform shown";
    for (const TraceInfo* pTrace : vShown)
        szText += ". " + TraceSentence(plot, *pTrace);
    return szText + '.';
}

} // namespace model
