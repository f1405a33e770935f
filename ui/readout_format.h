#pragma once

#include "engine/readout_format.h"

#include <QString>

// The library's readout text as the window's widgets take it.
[[nodiscard]] inline QString FormatReadout(double dValue)
{
    return QString::fromStdString(readout::Format(dValue));
}
