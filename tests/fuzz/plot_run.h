#pragma once

#include "fuzz_input.h"

#include <cstddef>
#include <cstdint>
#include <span>

// What sets one fuzzer's runs apart from the other's: the sizes and pen scales Create is given, and
// how often the layers are held to their plain rendering, which costs more than all the rest.
struct PlotRunRules {
    PlotSize (CFuzzInput::*pSize)();
    int (CFuzzInput::*pPenScale)();
    // After every operation, until the input has had a budget of layer pixels checked (the rest
    // is not run); otherwise once, after the input's last operation.
    bool bCheckLayersEveryStep;
};

// Reads the bytes as a sequence of operations and their arguments, performs them on a new plot
// and checks what must hold after each. A check that fails prints the step and ends the process,
// which libFuzzer reports as a crash with the input that caused it.
void RunPlotOperations(std::span<const std::uint8_t> spBytes, const PlotRunRules& rules);
