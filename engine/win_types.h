#pragma once

#include <cstdint>

// The design's 32-bit truth value: zero is false, any other value true. The engine stores the
// values it is given unchanged, so a true flag need not be 1.
using BOOL = std::int32_t;
inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;
