#pragma once

#include "res/dialog_units.h"

#include <QFont>

#include <string_view>

// The font of a template dialog and the base units that its layout is measured in.
namespace dialog_font {

// The face that stands in for the templates' face where that is not installed: its metrics at
// 8 points and 96 dots per inch give the templates' base units, 6 x 13.
inline constexpr std::string_view kStandInFace = "DejaVu Sans Condensed";

// The template's face if installed, else the stand-in face, else the platform's general font, at
// the template's point size, weight (0 for the face's normal weight) and slant. The pixel size is
// the point size converted at nDotsPerInch and rounded to a whole pixel, halves away from zero, as
// the templates' platform sizes dialog fonts: a fractional pixel size would give metrics between
// two sizes.
[[nodiscard]] QFont Make(const res::DialogTemplate& dialog, int nDotsPerInch);

// The base units of a dialog font: the average width of the 52 letters A-Z and a-z, rounded to
// the nearest pixel as (width / 26 + 1) / 2, and the height of the font.
[[nodiscard]] res::BaseUnits BaseUnitsOf(const QFont& font);

} // namespace dialog_font
