#pragma once

#include "engine/waveform_plot.h"
#include "model/sliders.h"

#include <string>

// What a screen reader hears of the circuit's results, on the desktop and in the page: the words
// that stand in for the plot, and the news that a slider's movement brings. All are read from the
// engine as it stands; none knows how it reaches a listener.
namespace model {

// The plot's accessible name on the desktop.
[[nodiscard]] std::string_view PlotName();

// "Z 1.0 ohms, phase 0.0 degrees", numbers as the readouts show them; the phase in radians.
[[nodiscard]] std::string ResultsSentence(double dZ, double dPhase);

// A slider's value with its unit, then the results: "1.0 ohms; Z 1.0 ohms, phase 0.0 degrees".
[[nodiscard]] std::string DescribeSlider(const SliderInfo& slider, int nPosition, const CWaveformPlot& plot);

// The plot in words: the source mode and the scale, then each shown waveform's peak and how many
// degrees it leads or lags the source, e.g. "Constant V source, scale x1. V (in): peak 1.0 volts,
// the source. V(L): peak 1.0 volts, leads the source by 90.0 degrees." Numbers as the readouts
// show them.
[[nodiscard]] std::string DescribePlot(const CWaveformPlot& plot);

} // namespace model
