#pragma once

#include <QRect>

// Where the plot lies in the main dialog's own pixels at the base units 6 x 13.
inline const QRect kPlotRect(113, 71, 371, 220);
