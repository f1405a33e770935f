#pragma once

#include "model/scales.h"
#include "res/resource.h"

// How every run starts, on the desktop and in the page: each slider at model::kStartValue
// (sliders.h), the constant-voltage source, every trace shown, the first scale.
namespace model {

inline constexpr bool kStartConstantV = true;
inline constexpr bool kStartShown = true;
inline constexpr const ScaleInfo& kStartScale = kScales[0];

// The source buttons: constant voltage, constant current.
inline constexpr int kConstantVId = IDC_CONSTANT_V;
inline constexpr int kConstantIId = IDC_CONSTANT_I;

} // namespace model
