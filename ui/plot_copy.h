#pragma once

#include "engine/waveform_plot.h"

#include <QImage>
#include <QString>

// The plot as the clipboard takes it: the composite's pixels as an image, one pixel to each pixel
// of the screen it is shown on, and the visible waveforms as a tab-separated table that pastes into
// a spreadsheet. Nothing is written to disk; the cursor is not part of the picture.
namespace plot_copy {

// A copy of the composite; null when the engine holds none.
[[nodiscard]] QImage ImageOf(const CWaveformPlot& plot);

// A header row, then one row for each layer column: the source's angle in degrees, then the value
// of each visible waveform in the legend's order, each number written as the shortest text that
// reads back as the same double. Rows end in "\n".
[[nodiscard]] QString TableOf(const CWaveformPlot& plot);

// Puts both on the system clipboard, the image when there is one.
void CopyToClipboard(const CWaveformPlot& plot);

} // namespace plot_copy
