#include "fuzz_input.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <limits>

namespace {

using Limits = std::numeric_limits<double>;

const std::array<double, 24> kDoubles = {
    Limits::quiet_NaN(),
    -Limits::quiet_NaN(),
    Limits::infinity(),
    -Limits::infinity(),
    0.0,
    -0.0,
    Limits::denorm_min(),
    -Limits::denorm_min(),
    Limits::min(),
    Limits::max(),
    Limits::lowest(),
    0.1,
    std::nextafter(0.1, 0.0),
    std::nextafter(0.1, 1.0),
    1.0,
    -1.0,
    10.0,
    1.5,
    15.0,
    -1.5,
    1e-300,
    1e300,
    -1e300,
    0.5,
};

// Below this a Double's first byte picks a slider value, above it raw bytes follow.
constexpr std::uint8_t kFirstRawDouble = 0xC0;
constexpr int kSliderPositions = 201;

constexpr std::array<BOOL, 7> kBools = {0, 1, 2, -1, INT_MIN, INT_MAX, 0x100};

constexpr std::array<int, 8> kPenScales = {1, 2, 3, 4, 7, 0x3FFFFFFF, 0x40000000, INT_MAX};

constexpr std::array<PlotSize, 12> kSizes = {{
    {371, 220},
    {1, 1},
    {1, 2},
    {2, 1},
    {2, 5},
    {3, 3},
    {57, 31},
    {640, 480},
    {641, 481},
    {4096, 1},
    {1, 4096},
    {2048, 2048},
}};

enum class SizeKind : std::uint8_t { Table, Small, Affordable, NotPositive, TooLarge, Count };

constexpr std::uint32_t kTooLargeSide = 1u << 20;

// 1 .. the lesser of 2^(1 + nScale % 12) and nMax: each side below a power of two picked first, so
// that small plots are as likely as large.
int SideUpTo(std::uint8_t nScale, std::uint32_t nRaw, int nMax)
{
    const std::uint32_t nLimit = std::min(2u << (nScale % 12), static_cast<std::uint32_t>(nMax));
    return static_cast<int>(1 + nRaw % nLimit);
}

// The window's plot, 371 x 220 device pixels at a ratio of 1, at the ratios screens have.
constexpr std::array<PlotSize, 6> kWindowSizes = {{
    {371, 220},
    {464, 275},
    {557, 330},
    {742, 440},
    {928, 550},
    kMaxOrdinarySize,
}};

// An input costs in proportion to the pixels of its plots: the window's own sizes, the largest,
// are picked one time in 16, as are those that Create refuses.
enum class OrdinaryKind : std::uint8_t { Window, NotPositive, Any, Count = 16 };

constexpr std::array<int, 3> kNotPositiveSides = {0, -1, INT_MIN};

} // namespace

bool IsAffordable(PlotSize size)
{
    return size.nWidth > 0 && size.nHeight > 0 &&
           std::int64_t{size.nWidth} * std::int64_t{size.nHeight} <= kMaxAffordablePixels;
}

std::uint8_t CFuzzInput::Byte()
{
    return IsEmpty() ? 0 : m_spBytes[m_nPos++];
}

std::uint32_t CFuzzInput::U32()
{
    std::uint32_t n = 0;
    for (int i = 0; i < 4; ++i)
        n |= std::uint32_t{Byte()} << (8 * i);
    return n;
}

std::uint64_t CFuzzInput::U64()
{
    const std::uint64_t nLow = U32();
    return nLow | (std::uint64_t{U32()} << 32);
}

double CFuzzInput::Double()
{
    const std::uint8_t nPick = Byte();
    if (nPick < kDoubles.size())
        return kDoubles[nPick];
    if (nPick < kFirstRawDouble) {
        // A value the dialog's sliders give, computed as the dialog computes it.
        const int nPosition = Byte() % kSliderPositions;
        return std::pow(10.0, nPosition * 0.01 - 1.0);
    }
    return std::bit_cast<double>(U64());
}

BOOL CFuzzInput::Bool()
{
    const std::uint8_t nPick = Byte();
    if (nPick < kBools.size())
        return kBools[nPick];
    return static_cast<BOOL>(U32());
}

int CFuzzInput::OrdinaryPenScale()
{
    return 1 + Byte() % 3;
}

int CFuzzInput::AnyPenScale()
{
    const std::uint8_t nPick = Byte();
    if (nPick < kPenScales.size())
        return kPenScales[nPick];
    return static_cast<int>(1 + U32() % static_cast<std::uint32_t>(INT_MAX));
}

PlotSize CFuzzInput::OrdinarySize()
{
    const auto eKind = static_cast<OrdinaryKind>(Byte() % static_cast<std::uint8_t>(OrdinaryKind::Count));
    if (eKind == OrdinaryKind::Window)
        return kWindowSizes[Byte() % kWindowSizes.size()];
    if (eKind == OrdinaryKind::NotPositive) {
        const std::uint8_t nPick = Byte();
        const int nNotPositive = kNotPositiveSides[nPick % kNotPositiveSides.size()];
        const int nOther = SideUpTo(Byte(), U32(), kMaxOrdinarySize.nHeight);
        return (nPick & 0x80) != 0 ? PlotSize{nNotPositive, nOther} : PlotSize{nOther, nNotPositive};
    }
    const int nWidth = SideUpTo(Byte(), U32(), kMaxOrdinarySize.nWidth);
    return {nWidth, SideUpTo(Byte(), U32(), kMaxOrdinarySize.nHeight)};
}

PlotSize CFuzzInput::AnySize()
{
    switch (static_cast<SizeKind>(Byte() % static_cast<std::uint8_t>(SizeKind::Count))) {
    case SizeKind::Table:
        return kSizes[Byte() % kSizes.size()];
    case SizeKind::Small: {
        const int nWidth = Byte() - 2;
        return {nWidth, Byte() - 2};
    }
    case SizeKind::Affordable: {
        const int nWidth = SideUpTo(Byte(), U32(), 4096);
        const int nHeight = SideUpTo(Byte(), U32(), 4096);
        return {nWidth, static_cast<int>(std::min<std::int64_t>(nHeight, kMaxAffordablePixels / nWidth))};
    }
    case SizeKind::NotPositive: {
        const bool bWidthFirst = (Byte() & 1) != 0;
        const auto nRaw = static_cast<int>(U32());
        // INT_MIN has no positive counterpart and stays as it is.
        const int nNotPositive = nRaw > 0 ? -nRaw : nRaw;
        const auto nOther = static_cast<int>(U32());
        return bWidthFirst ? PlotSize{nNotPositive, nOther} : PlotSize{nOther, nNotPositive};
    }
    default: {
        // SizeKind::TooLarge.
        constexpr std::uint32_t kSpan = static_cast<std::uint32_t>(INT_MAX) - kTooLargeSide + 1;
        const auto nWidth = static_cast<int>(kTooLargeSide + U32() % kSpan);
        return {nWidth, static_cast<int>(kTooLargeSide + U32() % kSpan)};
    }
    }
}
