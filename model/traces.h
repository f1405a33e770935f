#pragma once

#include "engine/trace_colours.h"
#include "engine/waveform_formula.h"
#include "res/resource.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// The five waveforms as both faces show them: their names and units, the controls that show and
// mark them, and the legend of the colour the engine draws each in, in each source mode. The window
// and the page name, mark and measure the traces by this table alone.
namespace model {

using Colour = waveform::TraceColour;

// What the legend shows of a colour that the engine draws in.
struct ColourInfo {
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
    // Its name in the state's text ("show=vin,vr").
    std::string_view szStateKey;
};

// In the order of waveform::Trace, which is also the legend's.
inline constexpr std::array<TraceInfo, waveform::kTraceCount> kTraces{{
    {waveform::Trace::Vin, "V (in)", "V", "volts", IDC_SHOW_VIN, IDC_SWATCH_VIN, "vin"},
    {waveform::Trace::Iin, "I (in)", "A", "amperes", IDC_SHOW_IIN, IDC_SWATCH_IIN, "iin"},
    {waveform::Trace::VR, "V(R)", "V", "volts", IDC_SHOW_VR, IDC_SWATCH_VR, "vr"},
    {waveform::Trace::VL, "V(L)", "V", "volts", IDC_SHOW_VL, IDC_SWATCH_VL, "vl"},
    {waveform::Trace::VC, "V(C)", "V", "volts", IDC_SHOW_VC, IDC_SWATCH_VC, "vc"},
}};

[[nodiscard]] constexpr const TraceInfo& InfoOf(waveform::Trace eTrace)
{
    return kTraces[static_cast<std::size_t>(eTrace)];
}

[[nodiscard]] constexpr Colour ColourOf(const TraceInfo& trace, bool bConstantV)
{
    return waveform::ColourOf(trace.eTrace, bConstantV);
}

// Whether the trace's colour depends on the source mode: its swatch changes with it.
[[nodiscard]] constexpr bool FollowsSource(const TraceInfo& trace)
{
    return ColourOf(trace, true) != ColourOf(trace, false);
}

// "V (in) colour: white": the swatch beside the trace, named for a listener.
[[nodiscard]] std::string SwatchName(const TraceInfo& trace, bool bConstantV);

} // namespace model
