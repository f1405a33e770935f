#pragma once

#include "engine/win_types.h"

#include <cstddef>
#include <cstdint>
#include <span>

// A plot size as Create takes it.
struct PlotSize {
    int nWidth = 0;
    int nHeight = 0;
};

// The window's plot at a device pixel ratio of 3.
inline constexpr PlotSize kMaxOrdinarySize = {3 * 371, 3 * 220};

// Width x height at most this: seven layers of it, and the reference renderings, stay affordable.
inline constexpr std::int64_t kMaxAffordablePixels = 2048 * 2048;

// Both sides positive and the product within kMaxAffordablePixels.
[[nodiscard]] bool IsAffordable(PlotSize size);

// Reads a fuzzer's input from the front as the arguments of plot operations. Each value starts
// with a byte that either picks a case that matters from a table (NaN, infinities, signed zeros,
// subnormals, the slider's values, sizes that cannot be allocated) or asks for raw bytes that give
// any bit pattern, so that both the mutator and a hand-written seed reach every case. Past the end
// every byte reads as zero. It knows nothing of what the values are used for.
class CFuzzInput {
public:
    explicit CFuzzInput(std::span<const std::uint8_t> spBytes) : m_spBytes(spBytes) {}

    [[nodiscard]] bool IsEmpty() const { return m_nPos >= m_spBytes.size(); }

    [[nodiscard]] std::uint8_t Byte();
    [[nodiscard]] double Double();
    [[nodiscard]] BOOL Bool();
    // The window's own: 1, 2 or 3.
    [[nodiscard]] int OrdinaryPenScale();
    // At least 1, as Create requires: small scales, those whose double or more overflows an int,
    // or any.
    [[nodiscard]] int AnyPenScale();

    // A size no larger than the window's plot at a device pixel ratio of 3 (kMaxOrdinarySize),
    // quick to draw and check: the window's plot at a ratio from 1 to 3; any, small sides as likely
    // as large ones; or one side zero or less, which Create refuses, and the other small.
    [[nodiscard]] PlotSize OrdinarySize();

    // A size of one of these kinds: a table of typical and tiny sizes; any size up to 253 x 253,
    // zero and negative sides included; an affordable size up to 4096 on a side, small sides as
    // likely as large ones; one side zero or
    // negative and the other any int; both sides at least 2^20, so that the layer's bytes (at
    // least 2^42) exceed what any allocator here grants, or do not even fit in a pointer.
    [[nodiscard]] PlotSize AnySize();

private:
    [[nodiscard]] std::uint32_t U32();
    [[nodiscard]] std::uint64_t U64();

    std::span<const std::uint8_t> m_spBytes;
    std::size_t m_nPos = 0;
};
