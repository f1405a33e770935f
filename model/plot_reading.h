#pragma once

#include "engine/waveform_plot.h"
#include "model/traces.h"

#include <string>
#include <vector>

// Reading the plot at a column of the engine's layers, and the plot as a table: the values come
// from the engine's value functions only, so what is read equals what is drawn.
namespace model {

// The traces shown, in the legend's order.
[[nodiscard]] std::vector<const TraceInfo*> ShownTraces(const CWaveformPlot& plot);
// The trace of the quantity that the source holds constant: V (in) or I (in).
[[nodiscard]] const TraceInfo& SourceTrace(const CWaveformPlot& plot);

// The source's angle at column x in degrees (0 to 1080 across the plot), and the time since the
// angle was 0 in microseconds: at 10^6 radians a second, numerically the angle in radians.
[[nodiscard]] double DegreesAt(const CWaveformPlot& plot, double x);
[[nodiscard]] double MicrosecondsAt(const CWaveformPlot& plot, double x);

// One line of the reading at a column: "90.0°" and "1.6 µs" for the angle and the time, then
// "V(R)" and "0.7 V" for each shown trace, numbers as the readouts show them.
struct ReadingLine {
    std::string szName;
    std::string szReading;
    // The trace read; none for the angle's line.
    const TraceInfo* pTrace;
};
[[nodiscard]] std::vector<ReadingLine> ReadingAt(const CWaveformPlot& plot, int nColumn);

// A header row, then one row for each layer column: the source's angle in degrees, the time in
// microseconds, then the value of each shown waveform in the legend's order, tab-separated,
// numbers as readout::ShortestText writes them. Rows end in "\n". Each header is a name and its
// unit in brackets, as spreadsheets label columns: "Angle [°]", "Time [µs]", "V(L) [V]".
[[nodiscard]] std::string TableOf(const CWaveformPlot& plot);

} // namespace model
