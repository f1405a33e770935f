#pragma once

#include "engine/waveform_plot.h"
#include "raster/pen.h"
#include "raster/surface.h"

#include <array>
#include <span>
#include <string>

// A plain rendering of what each layer must hold, computed from the plot's state by the rules
// alone: the trace as a polyline through one point per column, the rows truncated toward zero,
// and the composite as the OR of the background and the visible layers. Every line is as wide as
// its pen at scale 1 times the plot's pen scale; a trace's widened pen is a square nib.
//
// It also holds the raster operations that only tests need: the engine composes from its coverage
// and draws through its column covers, and the tests hold both to these.
namespace reference {

// The polyline through (nFirstX + i, rows[i]) for i = 0 .. rows.size() - 1, one DrawLine a segment.
void DrawPolyline(raster::CSurface& surface, const raster::Pen& pen, int nFirstX, std::span<const int> rows);

enum class RasterOp {
    Copy, // D = S
    Or,   // D = D OR S, bitwise on the pixel values
};

// Combines the nWidth x nHeight block of `src` at (nSrcX, nSrcY) into `dst` at (nDstX, nDstY).
// The block is clipped to both surfaces: a pixel changes only where both its destination and its
// source lie on their surfaces; a negative or zero size, or an empty surface, changes nothing.
// `src` and `dst` must be different surfaces.
void Blit(raster::CSurface& dst, int nDstX, int nDstY, int nWidth, int nHeight, const raster::CSurface& src,
          int nSrcX, int nSrcY, RasterOp op);
// A surface of the same size and pixels.
[[nodiscard]] raster::CSurface CopyOf(const raster::CSurface& surface);

using Trace = waveform::Trace;
inline constexpr Trace kAllTraces[] = {Trace::Vin, Trace::Iin, Trace::VR, Trace::VL, Trace::VC};

[[nodiscard]] const char* NameOf(Trace trace);
// The trace's layer as the engine draws it on demand.
[[nodiscard]] raster::CSurface LayerOf(const CWaveformPlot& plot, Trace trace);
// Copies of the seven layers in the design's order: the background, the five traces, the composite.
[[nodiscard]] std::array<raster::CSurface, 7> AllLayers(const CWaveformPlot& plot);

// The trace's value at column x, from the plot's value function.
[[nodiscard]] double ValueOf(const CWaveformPlot& plot, Trace trace, double x);
[[nodiscard]] raster::CSurface RenderTrace(const CWaveformPlot& plot, Trace trace);
[[nodiscard]] raster::CSurface RenderBackground(int nWidth, int nHeight, int nPenScale = 1);
// The same into every pixel of a surface of the plot's size, for a caller that checks many plots
// and keeps its surfaces.
void RenderTrace(raster::CSurface& layer, const CWaveformPlot& plot, Trace trace);
void RenderBackground(raster::CSurface& layer, int nPenScale);
[[nodiscard]] raster::CSurface RenderComposite(const CWaveformPlot& plot);

[[nodiscard]] bool SameSurface(const raster::CSurface& a, const raster::CSurface& b);
// The first differing pixel, for failure messages; empty when the surfaces are the same.
[[nodiscard]] std::string FirstDifference(const raster::CSurface& a, const raster::CSurface& b);

} // namespace reference
