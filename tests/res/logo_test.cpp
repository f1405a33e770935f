#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <utility>

#include <zlib.h>

#include "artwork/pictures.h"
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

// The logo's anti-aliased strokes are sampled with shortcuts that must leave every pixel as the
// plain sampling of each point drew it: the checksums of the pictures that sampling drew, at the
// scales of the common screens.
TEST(Logo, DrawsThePixelsOfThePlainSamplingAtEveryScale)
{
    struct Drawn {
        double dScale;
        int nWidth;
        int nHeight;
        unsigned long nCrc;
    };
    constexpr std::array<Drawn, 5> kDrawn{{
        {1.0, 79, 32, 0xC74A64E2},
        {1.25, 99, 40, 0xD37554C1},
        {1.5, 119, 48, 0x0FCF50CE},
        {2.0, 158, 64, 0x33C689A4},
        {3.0, 237, 96, 0xEFAB3004},
    }};
    for (const Drawn& drawn : kDrawn) {
        const artwork::IndexedImage logo = artwork::DrawLogo(drawn.dScale);
        ASSERT_EQ(logo.Width(), drawn.nWidth) << drawn.dScale;
        ASSERT_EQ(logo.Height(), drawn.nHeight) << drawn.dScale;
        unsigned long nCrc = crc32(0, nullptr, 0);
        for (int y = 0; y < logo.Height(); ++y)
            for (int x = 0; x < logo.Width(); ++x) {
                const Bytef nIndex = logo.At(x, y);
                nCrc = crc32(nCrc, &nIndex, 1);
            }
        EXPECT_EQ(nCrc, drawn.nCrc) << "at a scale of " << drawn.dScale;
    }
}

} // namespace
