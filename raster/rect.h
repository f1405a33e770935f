#pragma once

#include <algorithm>

namespace raster {

// A half-open pixel rectangle: columns nLeft .. nRight - 1, rows nTop .. nBottom - 1. A rectangle
// whose right edge is not beyond its left edge, or whose bottom is not below its top, is empty.
struct Rect {
    int nLeft = 0;
    int nTop = 0;
    int nRight = 0;
    int nBottom = 0;

    [[nodiscard]] constexpr bool IsEmpty() const { return nRight <= nLeft || nBottom <= nTop; }

    [[nodiscard]] constexpr Rect Intersected(const Rect& other) const
    {
        return {std::max(nLeft, other.nLeft), std::max(nTop, other.nTop),
                std::min(nRight, other.nRight), std::min(nBottom, other.nBottom)};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

} // namespace raster
