// The state's text as anyone may send it in a link: whatever the bytes, reading them ends, keeps
// every field within its range, shows no more of a field than it promises, and gives a state whose
// own text reads back to it without a problem.

#include "engine/slider_scale.h"
#include "model/state_text.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize)
{
    const model::ReadState read =
        model::ReadStateText(std::string_view(reinterpret_cast<const char*>(pData), nSize));
    for (const int nPosition : read.state.anPositions)
        if (nPosition < slider_scale::kMinPosition || nPosition > slider_scale::kMaxPosition)
            std::abort();
    if (read.state.nScale >= model::kScales.size())
        std::abort();
    for (const model::StateProblem& problem : read.vProblems)
        if (problem.szField.size() > 43 || model::ProblemText(problem).empty())
            std::abort();
    const model::ReadState again = model::ReadStateText(model::WriteStateText(read.state));
    if (!again.vProblems.empty() || again.state != read.state)
        std::abort();
    return 0;
}
