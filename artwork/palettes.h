#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace artwork {

struct Rgb {
    std::uint8_t r;
    std::uint8_t g;
    std::uint8_t b;
};

// Indices into the standard 16-colour palette.
namespace std16 {
inline constexpr std::uint8_t kBlack = 0;
inline constexpr std::uint8_t kDarkGreen = 2;
inline constexpr std::uint8_t kLightGrey = 7;
inline constexpr std::uint8_t kDarkGrey = 8;
inline constexpr std::uint8_t kRed = 9;
inline constexpr std::uint8_t kGreen = 10;
inline constexpr std::uint8_t kYellow = 11;
inline constexpr std::uint8_t kCyan = 14;
inline constexpr std::uint8_t kWhite = 15;
} // namespace std16

inline constexpr std::array<Rgb, 16> kStandardPalette{{
    {0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
    {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
    {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
    {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
}};

// The logo's palette: indices 0 to 31 hold the greys RGB(4,4,4) to RGB(252,252,252) in steps of
// 8, index 32 the transparency key colour; the rest are unused and black.
inline constexpr int kLogoGreys = 32;
inline constexpr std::uint8_t kLogoKey = 32;
inline constexpr std::array<Rgb, 256> kLogoPalette = [] {
    std::array<Rgb, 256> palette{};
    for (int i = 0; i < kLogoGreys; ++i) {
        const auto nLevel = static_cast<std::uint8_t>(4 + 8 * i);
        palette[static_cast<std::size_t>(i)] = {nLevel, nLevel, nLevel};
    }
    palette[kLogoKey] = {0, 255, 255};
    return palette;
}();

// The page's window in the light scheme: its face and its caption bar. The page's style sheet, its
// web app manifest (the installed page's ground and title bar) and the ground of its maskable icon
// take them from here.
inline constexpr Rgb kPageFace{0xf0, 0xf0, 0xf0};
inline constexpr Rgb kPageCaption{0x0a, 0x24, 0x6a};

// The standard palette with the page's face after it, at kIconGround: the maskable icon's colours.
inline constexpr std::uint8_t kIconGround = 16;
inline constexpr std::array<Rgb, 17> kMaskableIconPalette = [] {
    std::array<Rgb, 17> palette{};
    for (std::size_t i = 0; i < kStandardPalette.size(); ++i)
        palette[i] = kStandardPalette[i];
    palette[kIconGround] = kPageFace;
    return palette;
}();

} // namespace artwork
