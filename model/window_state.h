#pragma once

#include "model/scales.h"
#include "model/sliders.h"
#include "model/start_state.h"
#include "model/traces.h"

#include <array>
#include <cstddef>

// Everything a user sets in the window: each slider's position, the source, which traces are
// shown and the scale. Both faces start from one and can hand theirs on as text (state_text.h).
namespace model {

struct WindowState {
    std::array<int, kSliders.size()> anPositions;
    bool bConstantV;
    std::array<bool, kTraces.size()> abShown;
    // Into kScales.
    std::size_t nScale;

    friend bool operator==(const WindowState&, const WindowState&) = default;
};

[[nodiscard]] WindowState StartWindowState();

} // namespace model
