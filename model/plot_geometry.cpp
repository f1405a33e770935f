#include "model/plot_geometry.h"

#include <algorithm>
#include <cmath>

namespace model {

namespace {

// Nearest, halves away from zero, as Qt and the browser round sizes on a screen.
[[nodiscard]] int Rounded(double d)
{
    return static_cast<int>(std::round(d));
}

} // namespace

PlotResolution ResolutionOf(int nWidth, int nHeight, double dRatio)
{
    return {Rounded(nWidth * dRatio), Rounded(nHeight * dRatio), std::max(1, Rounded(dRatio))};
}

} // namespace model
