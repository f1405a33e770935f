#pragma once

#include <string>

// The text of every number that Sinora's windows show, on the desktop and in the browser alike.
namespace readout {

// C's "%.1f" with "." as the decimal point whatever the process locale, a leading "-" that a
// negative value keeps even when it rounds to zero ("-0.0"), and a value exactly halfway between
// two tenths rounded away from zero.
[[nodiscard]] std::string Format(double dValue);

// The shortest text that reads back as the same double, in exponent form (at least two exponent
// digits) only where that is shorter, the decimal form on a tie: "1e-05", "0.001", "123.5",
// "-inf", "nan"; zero of either sign is "0". With "." as the decimal point whatever the locale.
[[nodiscard]] std::string ShortestText(double dValue);

// The phase readout's degrees: dRadians times the double nearest 57.295779513, not 180 / pi
// computed at run time, which is larger by about 8.2e-11 and would round some phases near a
// boundary the other way.
[[nodiscard]] double DegreesOf(double dRadians);

} // namespace readout
