#pragma once

#include "res/dialog_template.h"

// Dialog units to pixels. Horizontal units are quarters of the dialog font's average character
// width bx, vertical units eighths of its height by; each coordinate is converted by itself, so a
// control's right edge is x + cx converted separately from x, not x converted plus cx converted.
namespace res {

struct PixelRect {
    int x;
    int y;
    int cx;
    int cy;
    friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct BaseUnits {
    int nX; // average character width, pixels
    int nY; // character height, pixels
};

// nNumber x nNumerator / nDenominator with the product taken in 64 bits and the quotient rounded
// to the nearest integer, halves away from zero. nDenominator must not be 0.
[[nodiscard]] int MulDiv(int nNumber, int nNumerator, int nDenominator);

// The pictures of the templates are drawn for the base units 6 x 13, at which a picture pixel is a
// window pixel. At larger base units (a larger font, as at a higher font resolution with no scaling
// of the window) they are drawn larger by this scale, the smaller of the two axes' growth, so that
// each picture still fits the place its template leaves for it: 1 at 6 x 13, and never below.
[[nodiscard]] double PictureScale(BaseUnits base);

[[nodiscard]] PixelRect ToPixels(const ControlTemplate& control, BaseUnits base);
// The client area of a dialog (its template's cx x cy), at (0, 0).
[[nodiscard]] PixelRect ClientRect(const DialogTemplate& dialog, BaseUnits base);

} // namespace res
