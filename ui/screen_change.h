#pragma once

#include <QEvent>

// Qt tells a window's widgets that the window came to another screen, or that its screen's device
// pixel ratio changed, with an event of an internal type; this is the one place that names it.
[[nodiscard]] inline bool IsScreenChange(const QEvent& event)
{
    return event.type() == QEvent::ScreenChangeInternal;
}
