#pragma once

#include "res/resource.h"

#include <array>
#include <string>
#include <string_view>

// The plot's two vertical scales: the button that chooses each and the full scale it sets, in
// units of the source amplitude above and below the zero line.
namespace model {

struct ScaleInfo {
    int nButtonId;
    double dFullScale;
    // "x1", as the button reads, and its value in the state's text ("scale=1").
    std::string_view szName;
    std::string_view szStateKey;
};

inline constexpr std::array<ScaleInfo, 2> kScales{{
    {IDC_SCALE_X1, 1.5, "x1", "1"},
    {IDC_SCALE_X10, 15.0, "x10", "10"},
}};

// "scale x1" for a full scale that a button sets, else "full scale 2.5".
[[nodiscard]] std::string ScaleName(double dFullScale);

} // namespace model
