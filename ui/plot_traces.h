#pragma once

#include "engine/waveform_plot.h"

#include <QColor>
#include <QString>

#include <array>
#include <string_view>
#include <vector>

// The five waveforms as the window names, colours and measures them, for everything that reads
// values off the plot (the cursor's label, the copied table, the plot's description). The values
// come from the engine's value functions only, so what is read equals what is drawn.
namespace plot_traces {

struct Trace {
    waveform::Trace eTrace;
    std::string_view szName;
    // "V" or "A", after a value on the plot; "volts" or "amperes", for a listener.
    std::string_view szUnit;
    std::string_view szUnitWord;
};

// In the order of the legend: V (in), I (in), V(R), V(L), V(C).
extern const std::array<Trace, 5> kTraces;

// The traces whose check boxes are ticked, in the legend's order.
[[nodiscard]] std::vector<const Trace*> VisibleTraces(const CWaveformPlot& plot);
// The trace of the quantity that the source holds constant: V (in) or I (in).
[[nodiscard]] const Trace& SourceTrace(const CWaveformPlot& plot);
// The colour the engine draws a trace in.
[[nodiscard]] QColor ColourOf(const CWaveformPlot& plot, const Trace& trace);

[[nodiscard]] double ValueAt(const CWaveformPlot& plot, const Trace& trace, double x);
// The source's angle at column x in degrees (0 to 1080 across the plot), and the time since the
// angle was 0 in microseconds: at 10^6 radians a second, numerically the angle in radians.
[[nodiscard]] double DegreesAt(const CWaveformPlot& plot, double x);
[[nodiscard]] double MicrosecondsAt(const CWaveformPlot& plot, double x);

} // namespace plot_traces
