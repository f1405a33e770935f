#pragma once

#include <functional>

class QApplication;

// The program as its user starts it, from main() to the end of its window.
namespace startup {

// Answers the command line (--help, --version, or a refusal) before anything needs a display; says
// so and ends when no display can be opened; otherwise makes the application, links it to its
// desktop entry and runs the main dialog, in the state --state gave, until it closes. Returns the
// exit status.
//
// fnBeforeWindow, if given, is called once the application exists and before the dialog is made:
// the start-up probe watches the first paint from there, so that it starts exactly this.
[[nodiscard]] int Run(int argc, char* argv[], const std::function<void(QApplication&)>& fnBeforeWindow = {});

} // namespace startup
