#pragma once

#include <string>
#include <string_view>

// What stands in for the plot, in the window and in the page, when the engine cannot make its
// layers: the same first sentence in both, then what the user of each can do about it, which each
// face adds itself.
namespace model {

// "Sinora cannot draw its plot: this browser did not give it the memory it needs.", szGiver naming
// what withheld the memory as that face's user knows it.
[[nodiscard]] std::string CannotDrawPlot(std::string_view szGiver);

} // namespace model
