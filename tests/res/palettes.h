#pragma once

#include <array>

#include "tests/res/picture_file.h"

namespace restest {

// The standard 16-colour palette, by index.
inline constexpr std::array<Rgb, 16> kStandardPalette{{
    {0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
    {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
    {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
    {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
}};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kLogoKey{0, 255, 255};

// The logo's greys: RGB(4,4,4) to RGB(252,252,252) in steps of 8.
[[nodiscard]] inline bool IsLogoGrey(const Rgb& colour)
{
    return colour.r == colour.g && colour.g == colour.b && colour.r % 8 == 4;
}

} // namespace restest
