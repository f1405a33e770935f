#pragma once

#include "engine/slider_scale.h"
#include "res/resource.h"

#include <array>
#include <string>
#include <string_view>

// The three component sliders as both faces set them up: which slider and readout belong to which
// component, its unit, its range and steps, and where it starts. The positions map to values on
// the logarithmic scale of slider_scale.
namespace model {

enum class Component { R, L, C };

struct SliderInfo {
    Component eComponent;
    int nSliderId;
    int nReadoutId;
    // What a listener hears after the value: "ohms".
    std::string_view szUnitWord;
    // The component's name, and its field in the state's text ("r=2.2").
    std::string_view szName;
    std::string_view szStateKey;
};

inline constexpr std::array<SliderInfo, 3> kSliders{{
    {Component::R, IDC_SLIDER_R, IDC_EDIT_R, "ohms", "R", "r"},
    {Component::L, IDC_SLIDER_L, IDC_EDIT_L, "microhenries", "L", "l"},
    {Component::C, IDC_SLIDER_C, IDC_EDIT_C, "microfarads", "C", "c"},
}};

inline constexpr int kMinPosition = slider_scale::kMinPosition;
inline constexpr int kMaxPosition = slider_scale::kMaxPosition;
// An arrow key moves a slider one position, Page Up and Page Down ten: a tenth of a decade.
inline constexpr int kLineStep = 1;
inline constexpr int kPageStep = 10;

// Every slider starts at the value 1.0.
inline constexpr double kStartValue = 1.0;
[[nodiscard]] int StartPosition();

// The value at a position as the readout shows it: "1.0". A slider's value for a listener on the
// desktop, where the accessible name carries the unit.
[[nodiscard]] std::string ValueText(int nPosition);
// The same with the unit word: "1.0 ohms".
[[nodiscard]] std::string ValueTextWithUnit(const SliderInfo& slider, int nPosition);

} // namespace model
