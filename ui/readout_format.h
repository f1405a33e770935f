#pragma once

#include <QString>

// The text of every number the window shows: C's "%.1f" with "." as the decimal point whatever the
// process locale, a leading "-" that a negative value keeps even when it rounds to zero ("-0.0"),
// and a value exactly halfway between two tenths rounded away from zero.
[[nodiscard]] QString FormatReadout(double dValue);
