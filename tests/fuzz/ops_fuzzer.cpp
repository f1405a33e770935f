#include "plot_run.h"

#include <cstddef>
#include <cstdint>
#include <span>

// Sequences of operations on plots of the sizes and pen scales the window gives, so that an input
// takes a few milliseconds even under the sanitizers and an hour explores many sequences. The
// layers are held to their plain rendering once, after the last operation: a fault that a later
// operation hides shows in the input cut short before it, which the fuzzer tries too.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize)
{
    static constexpr PlotRunRules kRules{&CFuzzInput::OrdinarySize, &CFuzzInput::OrdinaryPenScale, false};
    RunPlotOperations(std::span(pData, nSize), kRules);
    return 0;
}
