#pragma once

#include <QColor>
#include <QRect>

class QPainter;

// The ring that shows which control of a template dialog has the keyboard focus: two of the
// window's pixels wide (at least two whole device pixels, more at higher ratios), one pixel clear
// of the control all round, in a colour the dialog chooses (its text colour, which stands out from
// its face as text does, light or dark). The styles' own focus marks are thin and drawn inside the
// control, a hairline on a small box; this ring is drawn outside, so that nothing the control
// paints can hide it. It knows nothing of dialogs or focus.
namespace focus_ring {

// The part of the window, in its own pixels, that a ring around rcControl paints on.
[[nodiscard]] QRect Bounds(const QRect& rcControl);

// Paints the ring around rcControl (in the window's pixels) with a painter on a widget that stands
// at ptWidget in the window, whose device has dRatio device pixels to each of the window's pixels.
// Every side is the same whole number of device pixels thick, wherever the widget stands.
void Paint(QPainter& painter, const QRect& rcControl, QPoint ptWidget, qreal dRatio, const QColor& cr);

} // namespace focus_ring
