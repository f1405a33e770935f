#pragma once

#include "engine/waveform_plot.h"
#include "raster/surface.h"

#include <string>

// A plain rendering of what each layer must hold, computed from the plot's state by the rules
// alone: the trace as a polyline through one point per column, the rows truncated toward zero,
// and the composite as the OR of the background and the visible layers. Every line is as wide as
// its pen at scale 1 times the plot's pen scale.
namespace reference {

enum class Trace { Vin, Iin, VR, VL, VC };
inline constexpr Trace kAllTraces[] = {Trace::Vin, Trace::Iin, Trace::VR, Trace::VL, Trace::VC};

[[nodiscard]] const char* NameOf(Trace trace);
[[nodiscard]] const raster::CSurface& LayerOf(const CWaveformPlot& plot, Trace trace);
[[nodiscard]] raster::CSurface& LayerOf(CWaveformPlot& plot, Trace trace);

[[nodiscard]] raster::CSurface RenderTrace(const CWaveformPlot& plot, Trace trace);
[[nodiscard]] raster::CSurface RenderBackground(int nWidth, int nHeight, int nPenScale = 1);
[[nodiscard]] raster::CSurface RenderComposite(const CWaveformPlot& plot);

[[nodiscard]] bool SameSurface(const raster::CSurface& a, const raster::CSurface& b);
// The first differing pixel, for failure messages; empty when the surfaces are the same.
[[nodiscard]] std::string FirstDifference(const raster::CSurface& a, const raster::CSurface& b);

} // namespace reference
