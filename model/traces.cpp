#include "model/traces.h"

namespace model {

namespace {

constexpr std::array<ColourInfo, 5> kColours{{
    {0x00FFFFFF, IDB_SWATCH_WHITE, "white"},
    {0x000000FF, IDB_SWATCH_RED, "red"},
    {0x0000FF00, IDB_SWATCH_GREEN, "green"},
    {0x0000FFFF, IDB_SWATCH_YELLOW, "yellow"},
    {0x00FFFF00, IDB_SWATCH_CYAN, "cyan"},
}};

} // namespace

const ColourInfo& InfoOf(Colour eColour)
{
    return kColours[static_cast<std::size_t>(eColour)];
}

std::string SwatchName(const TraceInfo& trace, bool bConstantV)
{
    return std::string(trace.szName) + " colour: " + std::string(InfoOf(ColourOf(trace, bConstantV)).szWord);
}

} // namespace model
