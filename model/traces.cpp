/*
 * Holds the legend's entry for each engine colour and names a trace's swatch by the colour it gets
 * in the given source mode.
 */
#include "model/traces.h"

namespace model {

namespace {

// In the order of waveform::TraceColour.
constexpr std::array<ColourInfo, waveform::kColorrefs.size()> kColours{{
    {IDB_SWATCH_WHITE, "white"},
    {IDB_SWATCH_RED, "red"},
    {IDB_SWATCH_GREEN, "green"},
    {IDB_SWATCH_YELLOW, "yellow"},
    {IDB_SWATCH_CYAN, "cyan"},
}};

} // namespace

const ColourInfo& InfoOf(Colour eColour)
{
    // Indexes by the enum's value, which is why kColours keeps TraceColour's order.
    return kColours[static_cast<std::size_t>(eColour)];
}

std::string SwatchName(const TraceInfo& trace, bool bConstantV)
{
    return std::string(trace.szName) + " colour: " + std::string(InfoOf(ColourOf(trace, bConstantV)).szWord);
}

} // namespace model
