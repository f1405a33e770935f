/*
 * Converts dialog-template units to pixels: MulDiv scales one value by a base unit, ToPixels and
 * ClientRect apply it to each field separately, and PictureScale gives the drawing scale of
 * pictures.
 */
#include "res/dialog_units.h"

#include <algorithm>
#include <cassert>
#include <cstdint>

namespace res {

int MulDiv(int nNumber, int nNumerator, int nDenominator)
{
    assert(nDenominator != 0);
    const std::int64_t nProduct = std::int64_t{nNumber} * nNumerator;
    // Half the divisor's size is added to the product's magnitude so the quotient rounds to the
    // nearest integer: MulDiv(-7, 3, 4) gives magnitude 21, then (21 + 2) / 4 = 5, then -5.
    const std::int64_t nHalf = (nDenominator < 0 ? -std::int64_t{nDenominator} : nDenominator) / 2;
    const bool bNegative = (nProduct < 0) != (nDenominator < 0);
    const std::int64_t nMagnitude = (nProduct < 0 ? -nProduct : nProduct);
    const std::int64_t nDivisor = nDenominator < 0 ? -std::int64_t{nDenominator} : nDenominator;
    // Rounding half away from zero: add half the divisor to the magnitude before dividing.
    const std::int64_t nQuotient = (nMagnitude + nHalf) / nDivisor;
    return static_cast<int>(bNegative ? -nQuotient : nQuotient);
}

double PictureScale(BaseUnits base)
{
    constexpr BaseUnits kPictureBase{6, 13};
    // At base 9 x 16 the axes grow by 1.5 and about 1.23, so the scale is about 1.23; at 5 x 12 it
    // stays 1.
    return std::max(1.0, std::min(static_cast<double>(base.nX) / kPictureBase.nX,
                                  static_cast<double>(base.nY) / kPictureBase.nY));
}

PixelRect ToPixels(const ControlTemplate& control, BaseUnits base)
{
    return {MulDiv(control.x, base.nX, 4), MulDiv(control.y, base.nY, 8), MulDiv(control.cx, base.nX, 4),
            MulDiv(control.cy, base.nY, 8)};
}

PixelRect ClientRect(const DialogTemplate& dialog, BaseUnits base)
{
    return {0, 0, MulDiv(dialog.cx, base.nX, 4), MulDiv(dialog.cy, base.nY, 8)};
}

} // namespace res
