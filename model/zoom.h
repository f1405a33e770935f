#pragma once

#include <algorithm>
#include <array>

// How much larger than the screen's own scale the window may be drawn, as factors: the page scales
// its window to the largest of these that fits the browser's window. A zoomed window draws
// everything as at the screen scale of its own scale times the zoom; it never enlarges a picture
// drawn smaller.
namespace model {

inline constexpr std::array<double, 7> kZoomSteps = {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};

// The desktop's Zoom In and Zoom Out: the next step above or below dZoom, which need not be a step
// itself; past either end the zoom stays at that end.
[[nodiscard]] constexpr double ZoomIn(double dZoom)
{
    const auto it = std::upper_bound(kZoomSteps.begin(), kZoomSteps.end(), dZoom);
    return it == kZoomSteps.end() ? kZoomSteps.back() : *it;
}

[[nodiscard]] constexpr double ZoomOut(double dZoom)
{
    const auto it = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), dZoom);
    return it == kZoomSteps.begin() ? kZoomSteps.front() : *(it - 1);
}

} // namespace model
