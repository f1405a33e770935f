#pragma once

#include <optional>

// The program's answer to its command line, given before any window or display is needed.
//
// Sinora takes no arguments: every run starts from the same state. It answers --help and
// --version and ends; anything else, Qt's own options (-style, -reverse, -platform, ...) among
// them, is refused, so that no option can change what the window shows.
namespace command_line {

// Prints the help or the version to standard output and returns 0, or prints one line naming
// what it refuses to standard error and returns 2. Nothing when the program name stands alone
// (or before a bare "--"), and the program runs.
[[nodiscard]] std::optional<int> Answer(int argc, char* argv[]);

} // namespace command_line
