/*
 * Maps slider positions to values on a logarithmic scale, a hundred positions per tenfold, and
 * back.
 */
#include "ui/slider_scale.h"

#include <cassert>
#include <cmath>

namespace slider_scale {

double ValueOf(int nPosition)
{
    // Position 0 gives 0.1, 100 gives 1 and 200 gives 10.
    return std::pow(10.0, static_cast<double>(nPosition) * 0.01 - 1.0);
}

int PositionOf(double dValue)
{
    assert(dValue > 0.0);
    // The cast truncates toward zero, so 0.5 gives 69.9, which becomes 69.
    return static_cast<int>((std::log10(dValue) + 1.0) * 100.0);
}

} // namespace slider_scale
