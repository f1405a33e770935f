#pragma once

#include <array>
#include <cstddef>

// The logarithmic scale of the component sliders: positions 0 to 200 cover the values 0.1 to 10.0,
// one hundred positions per decade.
namespace slider_scale {

inline constexpr int kMinPosition = 0;
inline constexpr int kMaxPosition = 200;

// 10 to the power (nPosition x 0.01 - 1): exactly 1.0 at 100 and 10.0 at 200.
[[nodiscard]] double ValueOf(int nPosition);

// The last position whose value does not exceed dValue: (log10(dValue) + 1) x 100 truncated toward
// zero, not rounded, so the position of 2.0 is 130, whose value is just below 2. dValue must be
// positive.
[[nodiscard]] int PositionOf(double dValue);

// Where the sliders carry ticks, lowest first: the positions of 0.1 and of 1 to 9 by PositionOf;
// none at 10.
inline constexpr std::size_t kTickCount = 10;
[[nodiscard]] std::array<int, kTickCount> TickPositions();

} // namespace slider_scale
