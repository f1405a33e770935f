#pragma once

#include "engine/waveform_plot.h"

#include <QString>

#include <string_view>

// What a screen reader says of the circuit's results: the words that stand in for the plot, and
// the news that a slider's movement brings. Both are read from the engine as it stands; neither
// knows how they reach a listener.
namespace plot_description {

// The plot's accessible name.
[[nodiscard]] QString PlotName();

// The plot in words: the source mode and the scale, then each visible waveform's peak and how
// many degrees it leads or lags the source, e.g. "Constant V source, scale x1. V (in): peak 1.0
// volts, the source. V(L): peak 1.0 volts, leads the source by 90.0 degrees." Numbers as the
// readouts show them.
[[nodiscard]] QString DescribePlot(const CWaveformPlot& plot);

// Z and the phase as the readouts show them: "Z 1.0 ohms, phase 0.0 degrees".
[[nodiscard]] QString DescribeImpedance(const CWaveformPlot& plot);

// A slider's value with its unit, then Z and the phase as the readouts show them:
// "1.0 ohms; Z 1.0 ohms, phase 0.0 degrees".
[[nodiscard]] QString DescribeSlider(double dValue, std::string_view szUnitWord, const CWaveformPlot& plot);

} // namespace plot_description
