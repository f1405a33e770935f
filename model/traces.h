#pragma once

#include "engine/waveform_formula.h"
#include "raster/colour.h"
#include "res/resource.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// The five waveforms as both faces show them: their names and units, the controls that show and
// mark them, and the colour each takes in each source mode (the legend rule). The engine draws in
// these colours; the window and the page name, mark and measure the traces by this table alone.
namespace model {

enum class Colour { White, Red, Green, Yellow, Cyan };

struct ColourInfo {
    raster::Colorref cr;
    // The legend's picture of the colour, and its name for a listener.
    int nSwatchPicture;
    std::string_view szWord;
};

[[nodiscard]] const ColourInfo& InfoOf(Colour eColour);

struct TraceInfo {
    waveform::Trace eTrace;
    // "V (in)"; "V" or "A" after a value on the plot; "volts" or "amperes" for a listener.
    std::string_view szName;
    std::string_view szUnit;
    std::string_view szUnitWord;
    // The check box that shows it and the swatch beside it.
    int nShowId;
    int nSwatchId;
    // The quantity that the source holds constant is white, the other red.
    Colour eConstantV;
    Colour eConstantI;
};

// In the order of waveform::Trace, which is also the legend's.
inline constexpr std::array<TraceInfo, waveform::kTraceCount> kTraces{{
    {waveform::Trace::Vin, "V (in)", "V", "volts", IDC_SHOW_VIN, IDC_SWATCH_VIN, Colour::White, Colour::Red},
    {waveform::Trace::Iin, "I (in)", "A", "amperes", IDC_SHOW_IIN, IDC_SWATCH_IIN, Colour::Red, Colour::White},
    {waveform::Trace::VR, "V(R)", "V", "volts", IDC_SHOW_VR, IDC_SWATCH_VR, Colour::Green, Colour::Green},
    {waveform::Trace::VL, "V(L)", "V", "volts", IDC_SHOW_VL, IDC_SWATCH_VL, Colour::Yellow, Colour::Yellow},
    {waveform::Trace::VC, "V(C)", "V", "volts", IDC_SHOW_VC, IDC_SWATCH_VC, Colour::Cyan, Colour::Cyan},
}};

[[nodiscard]] constexpr const TraceInfo& InfoOf(waveform::Trace eTrace)
{
    return kTraces[static_cast<std::size_t>(eTrace)];
}

[[nodiscard]] constexpr Colour ColourOf(const TraceInfo& trace, bool bConstantV)
{
    return bConstantV ? trace.eConstantV : trace.eConstantI;
}

// Whether the trace's colour depends on the source mode: its swatch changes with it.
[[nodiscard]] constexpr bool FollowsSource(const TraceInfo& trace)
{
    return trace.eConstantV != trace.eConstantI;
}

// "V (in) colour: white": the swatch beside the trace, named for a listener.
[[nodiscard]] std::string SwatchName(const TraceInfo& trace, bool bConstantV);

} // namespace model
