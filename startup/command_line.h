#pragma once

#include "model/window_state.h"

#include <optional>

// The program's answer to its command line, given before any window or display is needed.
//
// Sinora takes one option of its own, --state, the state to open the window in, as text (a
// page's link is taken whole). It answers --help and --version and ends; anything else, Qt's own
// options (-style, -reverse, -platform, ...) among them, is refused, so that no option can change
// how the window looks or behaves.
namespace command_line {

struct Answer {
    // Set when the program is to end at once with this status.
    std::optional<int> nExitCode;
    // Otherwise the window opens in this state.
    model::WindowState stStart;
};

// Prints the help or the version to standard output and ends with 0, or prints one line naming
// what it refuses to standard error and ends with 2. With --state, one line on standard error for
// each of its fields that is left out, and the window opens with the rest.
[[nodiscard]] Answer Read(int argc, char* argv[]);

} // namespace command_line
