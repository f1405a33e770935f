#pragma once

#include <QString>

#include <optional>

// Whether the window system that Qt will choose at start-up can be reached.
//
// When Qt can open none of the platforms it tries, it ends the process with an abort inside
// QGuiApplication's constructor, with advice to reinstall. Asking first, in the order Qt 6 tries
// them, lets the program say what is missing and end cleanly. It opens a connection to each
// display server it tries and closes it again; it does not know whether a platform's plugin is
// installed, and a platform that needs no display server (offscreen, vnc, ...) always passes.
namespace display_check {

// Nothing when one of the platforms Qt will try can be opened; otherwise the displays tried, as
// a phrase for the user: the X display ":5", or the Wayland display "wayland-0" nor the X display
// ":5".
[[nodiscard]] std::optional<QString> FindUnopenedDisplays();

} // namespace display_check
