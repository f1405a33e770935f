#include "plot_run.h"

#include <cstddef>
#include <cstdint>
#include <span>

// Lets a surface that cannot be had come back empty, as it does outside the sanitizer, instead of
// ending the run with a report: the sizes that cannot be allocated are among the inputs.
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1";
}

// Plots of any size and pen scale, the largest that can be had and those that cannot among them,
// the layers checked after every operation. An input can take a second: this fuzzer is for the
// limits, the other for long sequences.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize)
{
    static constexpr PlotRunRules kRules{&CFuzzInput::AnySize, &CFuzzInput::AnyPenScale, true};
    RunPlotOperations(std::span(pData, nSize), kRules);
    return 0;
}
