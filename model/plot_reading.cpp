/*
 * Turns the plot's value functions into the cursor's reading and a tab-separated table, each
 * listing only the shown traces in kTraces order. Both use ShownTraces, DegreesAt and
 * MicrosecondsAt, and ask ValueOf at the column as a double, so a reading and a table row at the
 * same column agree.
 */
#include "model/plot_reading.h"

#include "engine/readout_format.h"

namespace model {

namespace {

constexpr std::string_view kAngleHeader = "Angle [\u00B0]";
constexpr std::string_view kTimeHeader = "Time [\u00B5s]";

} // namespace

std::vector<const TraceInfo*> ShownTraces(const CWaveformPlot& plot)
{
    std::vector<const TraceInfo*> vTraces;
    for (const TraceInfo& trace : kTraces) {
        if (plot.IsShown(trace.eTrace))
            vTraces.push_back(&trace);
    }
    return vTraces;
}

const TraceInfo& SourceTrace(const CWaveformPlot& plot)
{
    return InfoOf(plot.IsConstantV() ? waveform::Trace::Vin : waveform::Trace::Iin);
}

double DegreesAt(const CWaveformPlot& plot, double x)
{
    // The time in microseconds is numerically the angle in radians, so converting it gives the
    // angle in degrees.
    return readout::DegreesOf(MicrosecondsAt(plot, x));
}

double MicrosecondsAt(const CWaveformPlot& plot, double x)
{
    return x * plot.RadiansPerPixel();
}

// The first line reads no trace, so its pTrace is null; one line follows for each shown trace.
std::vector<ReadingLine> ReadingAt(const CWaveformPlot& plot, int nColumn)
{
    const double x = nColumn;
    std::vector<ReadingLine> vLines;
    vLines.push_back(
        {readout::Format(DegreesAt(plot, x)) + "\u00B0", readout::Format(MicrosecondsAt(plot, x)) + " \u00B5s", nullptr});
    for (const TraceInfo* pTrace : ShownTraces(plot)) {
        vLines.push_back({std::string(pTrace->szName),
                          readout::Format(plot.ValueOf(pTrace->eTrace, x)) + ' ' + std::string(pTrace->szUnit), pTrace});
    }
    return vLines;
}

std::string TableOf(const CWaveformPlot& plot)
{
    const std::vector<const TraceInfo*> vShown = ShownTraces(plot);
    std::string szTable = std::string(kAngleHeader) + '\t' + std::string(kTimeHeader);
    for (const TraceInfo* pTrace : vShown)
        szTable += '\t' + std::string(pTrace->szName) + " [" + std::string(pTrace->szUnit) + ']';
    szTable += '\n';
    // A plot never created has Width 0, so the table is then only its header row.
    for (int nColumn = 0; nColumn < plot.Width(); ++nColumn) {
        const double x = nColumn;
        szTable += readout::ShortestText(DegreesAt(plot, x)) + '\t' + readout::ShortestText(MicrosecondsAt(plot, x));
        for (const TraceInfo* pTrace : vShown)
            szTable += '\t' + readout::ShortestText(plot.ValueOf(pTrace->eTrace, x));
        szTable += '\n';
    }
    return szTable;
}

} // namespace model
