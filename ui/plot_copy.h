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

// The table of the shown waveforms (model::TableOf).
[[nodiscard]] QString TableOf(const CWaveformPlot& plot);

// Puts both on the system clipboard, the image when there is one.
void CopyToClipboard(const CWaveformPlot& plot);

} // namespace plot_copy
