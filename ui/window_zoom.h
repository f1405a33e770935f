#pragma once

// The window's zoom: every window of the program drawn as on a screen whose scale is its own times
// the zoom, the steps of model/zoom.h. Qt has no public way to change a screen's scale once the
// program runs, so this is the one place that uses its private scaling: it gives each screen the
// zoom as its factor (a screen plugged in later too) and then tells each open window, as Qt does
// when a window moves to a screen of another scale, so that it lays out and draws itself anew. It
// does not choose the zoom: the window menu and its keys do.
namespace window_zoom {

// The zoom every window is drawn at; 1 until Set changes it.
[[nodiscard]] double Current();

// Draws every window, those open and those still to open, at dZoom times its screen's scale.
void Set(double dZoom);

} // namespace window_zoom
