#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <utility>

#include "tests/res/palettes.h"
#include "tests/res/picture_file.h"

namespace {

// Three pixels at each corner show the dialog face through the logo.
constexpr std::array<std::pair<int, int>, 12> kKeyPixels{{
    {0, 0}, {1, 0}, {0, 1},
    {77, 0}, {78, 0}, {78, 1},
    {0, 30}, {0, 31}, {1, 31},
    {78, 30}, {77, 31}, {78, 31},
}};

TEST(Logo, KeyColourAtExactlyTheTwelveCornerPixels)
{
    const restest::Dib dib = restest::LoadBmp("bitmap_137.bmp").dib;
    ASSERT_EQ(dib.nWidth, 79);
    ASSERT_EQ(dib.nHeight, 32);
    const std::set<std::pair<int, int>> expected(kKeyPixels.begin(), kKeyPixels.end());
    std::set<std::pair<int, int>> keyed;
    for (int y = 0; y < dib.nHeight; ++y)
        for (int x = 0; x < dib.nWidth; ++x) {
            const restest::Rgb colour = dib.Colour(x, y);
            if (colour == restest::kLogoKey) {
                keyed.emplace(x, y);
            } else {
                EXPECT_TRUE(restest::IsLogoGrey(colour))
                    << "(" << x << ", " << y << ") is RGB(" << int{colour.r} << "," << int{colour.g} << ","
                    << int{colour.b} << ")";
            }
        }
    EXPECT_EQ(keyed, expected);
}

// The artwork has dark and light in it: a flat or blank picture is a fault.
TEST(Logo, ArtworkSpansDarkAndLightGreys)
{
    const restest::Dib dib = restest::LoadBmp("bitmap_137.bmp").dib;
    std::set<int> levels;
    for (int y = 0; y < dib.nHeight; ++y)
        for (int x = 0; x < dib.nWidth; ++x)
            if (restest::IsLogoGrey(dib.Colour(x, y)))
                levels.insert(dib.Colour(x, y).r);
    ASSERT_FALSE(levels.empty());
    EXPECT_LE(*levels.begin(), 64);
    EXPECT_GE(*levels.rbegin(), 192);
    EXPECT_GE(levels.size(), 8u) << "anti-aliased edges use the grey ramp";
}

} // namespace
