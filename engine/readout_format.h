#pragma once

#include <string>

// The text of every number that Sinora's windows show, on the desktop and in the browser alike.
namespace readout {

// C's "%.1f" with "." as the decimal point whatever the process locale, a leading "-" that a
// negative value keeps even when it rounds to zero ("-0.0"), and a value exactly halfway between
// two tenths rounded away from zero.
[[nodiscard]] std::string Format(double dValue);

// The phase readout's degrees: dRadians times the double nearest 57.295779513, not 180 / pi
// computed at run time, which is larger by about 8.2e-11 and would round some phases near a
// boundary the other way.
[[nodiscard]] double DegreesOf(double dRadians);

} // namespace readout
