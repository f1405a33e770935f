/*
 * Turns the engine's state into the sentences a screen reader speaks for the plot and its sliders.
 * Every number comes from the engine's value functions through plot_traces and is formatted by
 * FormatReadout, so the words match the readouts. Each waveform's peak and shift are recovered
 * from two samples of it, and the sentences are joined into one text.
 */
#include "ui/plot_description.h"

#include "ui/plot_traces.h"
#include "ui/qt_text.h"
#include "ui/readout_format.h"

#include <QStringList>

#include <cmath>
#include <numbers>

namespace plot_description {

namespace {

// A waveform is a sine of the source's angle, A sin(angle + shift): its values at the angles 0
// and a quarter period are A sin(shift) and A cos(shift), which give its peak and its shift. Read
// through the value functions, like everything the window says of the plot.
struct Sine {
    double dPeak;
    double dShiftDegrees;
};

[[nodiscard]] Sine SineOf(const CWaveformPlot& plot, const plot_traces::Trace& trace)
{
    const double dSin = plot_traces::ValueAt(plot, trace, 0.0);
    // The column where the source's angle is a quarter period: pi/2 radians over the radians each
    // column spans.
    const double dCos = plot_traces::ValueAt(plot, trace, (std::numbers::pi / 2.0) / plot.RadiansPerPixel());
    // Example: V(L) leading by 90 degrees reads A at 0 and 0 at a quarter period, so the peak is A
    // and atan2(A, 0) gives 90 degrees; a positive shift leads.
    return {std::hypot(dSin, dCos), readout::DegreesOf(std::atan2(dSin, dCos))};
}

[[nodiscard]] QString ScaleName(double dFullScale)
{
    // Exact comparisons: only these two full scales have names of their own, and any other is
    // spelled out.
    if (dFullScale == 1.5)
        return QStringLiteral("scale x1");
    if (dFullScale == 15.0)
        return QStringLiteral("scale x10");
    return QStringLiteral("full scale ") + FormatReadout(dFullScale);
}

} // namespace

QString PlotName()
{
    return QStringLiteral("Waveform plot");
}

QString DescribePlot(const CWaveformPlot& plot)
{
    QStringList vSentences;
    vSentences << (plot.IsConstantV() ? QStringLiteral("Constant V source, ") : QStringLiteral("Constant I source, ")) +
                      ScaleName(plot.FullScale());
    const plot_traces::Trace& source = plot_traces::SourceTrace(plot);
    const std::vector<const plot_traces::Trace*> vVisible = plot_traces::VisibleTraces(plot);
    if (vVisible.empty())
        vSentences << QStringLiteral("No waveform shown");
    for (const plot_traces::Trace* pTrace : vVisible) {
        const Sine sine = SineOf(plot, *pTrace);
        QString szSentence = ToQString(pTrace->szName) + QStringLiteral(": peak ") +
                             FormatReadout(sine.dPeak) + QLatin1Char(' ') + ToQString(pTrace->szUnitWord);
        // Decided on the formatted text, so a shift that rounds to "0.0" reads as in phase, and
        // the sign only picks leads or lags.
        const QString szShift = FormatReadout(std::fabs(sine.dShiftDegrees));
        // Both pointers point into the same kTraces table, so the source is found by address.
        if (pTrace == &source)
            szSentence += QStringLiteral(", the source");
        else if (szShift == QLatin1String("0.0"))
            szSentence += QStringLiteral(", in phase with the source");
        else if (sine.dShiftDegrees > 0.0)
            szSentence += QStringLiteral(", leads the source by ") + szShift + QStringLiteral(" degrees");
        else
            szSentence += QStringLiteral(", lags the source by ") + szShift + QStringLiteral(" degrees");
        vSentences << szSentence;
    }
    // Every sentence but the last is followed by ". ", and the last gets a final period.
    return vSentences.join(QStringLiteral(". ")) + QLatin1Char('.');
}

QString DescribeImpedance(const CWaveformPlot& plot)
{
    return QStringLiteral("Z ") + FormatReadout(plot.Z()) + QStringLiteral(" ohms, phase ") +
           FormatReadout(readout::DegreesOf(plot.Phase())) + QStringLiteral(" degrees");
}

QString DescribeSlider(double dValue, std::string_view szUnitWord, const CWaveformPlot& plot)
{
    return FormatReadout(dValue) + QLatin1Char(' ') + ToQString(szUnitWord) + QStringLiteral("; ") +
           DescribeImpedance(plot);
}

} // namespace plot_description
