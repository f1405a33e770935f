/*
 * Builds the logo's 256-entry palette: evenly spaced greys, one cyan key entry, black elsewhere.
 */
#include "tools/palettes.h"

namespace picgen {

std::array<Rgb, 256> LogoPalette()
{
    std::array<Rgb, 256> palette{};
    for (int i = 0; i < kLogoGreys; ++i) {
        // Grey i has level 4 + 8i: index 0 is 4, index 2 is 20.
        const auto nLevel = static_cast<std::uint8_t>(4 + 8 * i);
        palette[static_cast<std::size_t>(i)] = {nLevel, nLevel, nLevel};
    }
    // Set after the greys, so the key wins if it shares an index with one.
    palette[kLogoKey] = {0, 255, 255};
    return palette;
}

} // namespace picgen
