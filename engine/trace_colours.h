#pragma once

#include "engine/waveform_formula.h"
#include "raster/colour.h"

#include <array>
#include <cstddef>

// The colours the plot draws its traces in, in each source mode: the quantity that the source holds
// constant is white and the other red; V(R) is green, V(L) yellow and V(C) cyan. The engine owns
// them because it draws them; the front model reads them to name each colour and to show its swatch.
namespace waveform {

enum class TraceColour : std::size_t { White, Red, Green, Yellow, Cyan };

inline constexpr std::array<raster::Colorref, 5> kColorrefs{0x00FFFFFF, 0x000000FF, 0x0000FF00, 0x0000FFFF, 0x00FFFF00};

[[nodiscard]] constexpr raster::Colorref ColorrefOf(TraceColour eColour)
{
    return kColorrefs[static_cast<std::size_t>(eColour)];
}

struct TraceColours {
    TraceColour eConstantV;
    TraceColour eConstantI;
};

// In the order of Trace.
inline constexpr std::array<TraceColours, kTraceCount> kTraceColours{{
    /* Vin */ {TraceColour::White, TraceColour::Red},
    /* Iin */ {TraceColour::Red, TraceColour::White},
    /* VR  */ {TraceColour::Green, TraceColour::Green},
    /* VL  */ {TraceColour::Yellow, TraceColour::Yellow},
    /* VC  */ {TraceColour::Cyan, TraceColour::Cyan},
}};

[[nodiscard]] constexpr TraceColour ColourOf(Trace eTrace, bool bConstantV)
{
    const TraceColours& colours = kTraceColours[static_cast<std::size_t>(eTrace)];
    return bConstantV ? colours.eConstantV : colours.eConstantI;
}

} // namespace waveform
