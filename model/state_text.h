#pragma once

#include "model/window_state.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The window's state as a short text that a link or a command line carries, one format for both
// faces: "r=2.2&l=1&c=0.47&src=i&scale=10&show=vin,vr,vl". R, L and C are numbers from 0.1 to 10,
// each moved to the nearest slider position; src is v or i; scale is 1 or 10; show lists the shown
// traces (none after "show="). Fields may come in any order, and a missing one keeps the start.
//
// The text comes from anyone: it is only ever read field by field against these words and ranges,
// never used as a path, markup or a number format; a field that does not fit is left out with a
// problem that says so, and the others still count.
namespace model {

// Longer texts are not read at all.
inline constexpr std::size_t kMaxStateText = 1024;

enum class StateFault {
    TooLong,       // the whole text: longer than kMaxStateText
    UnknownField,  // a key that is none of the above, or a field without "="
    Repeated,      // a key given again: the first holds
    BadNumber,     // not a plain decimal number, or outside 0.1 to 10
    BadWord,       // a source, scale or trace name that is none of the known
};

struct StateProblem {
    StateFault eFault;
    // The field as given, cut to a readable length.
    std::string szField;
};

struct ReadState {
    WindowState state;
    std::vector<StateProblem> vProblems;
};

// Reads the text onto the start state. A whole link is taken too: only what follows its "#" counts.
[[nodiscard]] ReadState ReadStateText(std::string_view szText);

// Every field, each slider's value in the fewest digits that read back to its position.
[[nodiscard]] std::string WriteStateText(const WindowState& state);

// The slider position nearest to dValue, which must lie from 0.1 to 10.
[[nodiscard]] int NearestPosition(double dValue);

// "Sinora left out "r=20" from the state it was given: R, L and C take a number from 0.1 to 10."
[[nodiscard]] std::string ProblemText(const StateProblem& problem);

} // namespace model
