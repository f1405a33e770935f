/*
 * Converts between slider positions and component values on a base-ten logarithmic scale, and
 * lists tick positions for 0.1 and 1 through 9.
 */
#include "engine/slider_scale.h"

#include <cassert>
#include <cmath>

namespace slider_scale {

double ValueOf(int nPosition)
{
    return std::pow(10.0, static_cast<double>(nPosition) * 0.01 - 1.0);
}

int PositionOf(double dValue)
{
    assert(dValue > 0.0);
    return static_cast<int>((std::log10(dValue) + 1.0) * 100.0);
}

std::array<int, kTickCount> TickPositions()
{
    std::array<int, kTickCount> anTicks{};
    double d = 0.0;
    for (int& nTick : anTicks) {
        // The first tick stands for 0.1, as PositionOf needs a positive value.
        nTick = PositionOf(d == 0.0 ? 0.1 : d);
        d += 1.0;
    }
    return anTicks;
}

} // namespace slider_scale
