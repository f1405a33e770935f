#pragma once

#include <array>

// How much larger than the screen's own scale the window may be drawn, as factors: the page scales
// its window to the largest of these that fits the browser's window. A zoomed window draws
// everything as at the screen scale of its own scale times the zoom; it never enlarges a picture
// drawn smaller.
namespace model {

inline constexpr std::array<double, 7> kZoomSteps = {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};

} // namespace model
