#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tests/res/palettes.h"
#include "tests/res/picture_file.h"
#include "tests/res/png_file.h"

namespace {

using restest::Rgba;

// The sizes of the desktop icon theme that the program is installed with, and those of a browser
// that installs the page, with the page's maskable icon.
constexpr std::array<int, 6> kThemeSides{16, 32, 48, 64, 128, 256};
constexpr std::array<int, 2> kInstalledPageSides{192, 512};
constexpr int kMaskableSide = 512;

[[nodiscard]] std::vector<std::uint8_t> PngBytes(int nSide)
{
    return restest::ReadBytes(restest::PicturePath("icon_128_" + std::to_string(nSide) + ".png"));
}

[[nodiscard]] restest::PngFile LoadPng(int nSide)
{
    return restest::ParsePng(PngBytes(nSide));
}

[[nodiscard]] restest::PngFile LoadPagePng(std::string_view szName)
{
    return restest::ParsePng(restest::ReadBytes(restest::PicturePath("page/" + std::string(szName))));
}

[[nodiscard]] Rgba Opaque(const restest::Rgb& colour)
{
    return {colour.r, colour.g, colour.b, 255};
}

// Whether large is small enlarged by a whole factor, every pixel become a square block.
[[nodiscard]] bool IsEnlargementOf(const restest::PngFile& large, const restest::PngFile& small)
{
    const int nFactor = large.nWidth / small.nWidth;
    for (int y = 0; y < large.nHeight; ++y)
        for (int x = 0; x < large.nWidth; ++x)
            if (large.At(x, y) != small.At(x / nFactor, y / nFactor))
                return false;
    return true;
}

TEST(IconPng, EachThemeSideIsAnRgbaPictureOfThatSide)
{
    for (const int nSide : kThemeSides) {
        SCOPED_TRACE(testing::Message() << nSide << " x " << nSide);
        restest::PngFile png{};
        ASSERT_NO_THROW(png = LoadPng(nSide));
        EXPECT_EQ(png.nWidth, nSide);
        EXPECT_EQ(png.nHeight, nSide);
        ASSERT_GE(png.chunkTypes.size(), 3u);
        EXPECT_EQ(png.chunkTypes.front(), "IHDR");
        EXPECT_EQ(png.chunkTypes[1], "IDAT");
        EXPECT_EQ(png.chunkTypes.back(), "IEND");
    }
}

// The reader's checks are what the test above relies on: a changed byte fails the chunk's CRC.
TEST(IconPng, ReaderRefusesADamagedFile)
{
    std::vector<std::uint8_t> bytes = PngBytes(16);
    constexpr std::size_t kFirstIhdrDataByte = 8 + 4 + 4;
    bytes[kFirstIhdrDataByte + 3] ^= 0x01;
    EXPECT_THROW(static_cast<void>(restest::ParsePng(bytes)), std::runtime_error);
}

// Where the theme and the icon file share a size, the pictures are the same, pixel for pixel.
TEST(IconPng, MatchesTheIconFileAtItsSizes)
{
    const restest::IcoFile ico = restest::LoadIco("icon_128.ico");
    ASSERT_EQ(ico.entries.size(), 2u);
    for (const restest::IcoEntry& entry : ico.entries) {
        SCOPED_TRACE(testing::Message() << entry.nWidth << " x " << entry.nHeight);
        const restest::PngFile png = LoadPng(entry.nWidth);
        const restest::Dib& dib = entry.dib;
        for (int y = 0; y < dib.nHeight; ++y)
            for (int x = 0; x < dib.nWidth; ++x) {
                const Rgba expected = dib.Transparent(x, y) ? Rgba{0, 0, 0, 0} : Opaque(dib.Colour(x, y));
                ASSERT_EQ(png.At(x, y), expected) << "(" << x << ", " << y << ")";
            }
    }
}

const std::set<Rgba> kScopeColours{Opaque({0, 0, 0}), Opaque({0, 128, 0}), Opaque({192, 192, 192}),
                                   Opaque({128, 128, 128}), Opaque({255, 255, 255})};

// The picture shows the oscilloscope in its five colours, fully opaque, in a bezel that is a
// centred rectangle with rounded corners and no hole; outside it the picture is fully transparent.
void ExpectScopeInRoundedBezel(const restest::PngFile& png, int nSide)
{
    constexpr Rgba kTransparent{0, 0, 0, 0};
    ASSERT_EQ(png.nWidth, nSide);
    ASSERT_EQ(png.nHeight, nSide);
    std::set<Rgba> used;
    int x0 = nSide, y0 = nSide, x1 = -1, y1 = -1;
    for (int y = 0; y < nSide; ++y)
        for (int x = 0; x < nSide; ++x) {
            const Rgba pixel = png.At(x, y);
            if (pixel == kTransparent)
                continue;
            ASSERT_EQ(pixel.a, 255) << "(" << x << ", " << y << ")";
            used.insert(pixel);
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
        }
    EXPECT_TRUE(used == kScopeColours) << used.size() << " colours";
    ASSERT_GE(x1, 0) << "nothing opaque";
    EXPECT_EQ(x0, nSide - 1 - x1);
    EXPECT_EQ(y0, nSide - 1 - y1);
    EXPECT_LT(x0, y0) << "wider than high";

    const int nCorner = std::max(2, nSide / 16);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const bool bCorner = (x == x0 || x == x1) && (y == y0 || y == y1);
            const bool bNearCorner = std::min(x - x0, x1 - x) < nCorner && std::min(y - y0, y1 - y) < nCorner;
            if (bCorner || !bNearCorner) {
                ASSERT_EQ(png.At(x, y) == kTransparent, bCorner) << "(" << x << ", " << y << ")";
            }
        }
}

TEST(IconPng, EverySideShowsTheScopeInARoundedBezel)
{
    for (const int nSide : kThemeSides) {
        SCOPED_TRACE(testing::Message() << nSide << " x " << nSide);
        ExpectScopeInRoundedBezel(LoadPng(nSide), nSide);
    }
}

TEST(IconPng, TheInstalledPageShowsTheScopeInARoundedBezel)
{
    for (const int nSide : kInstalledPageSides) {
        SCOPED_TRACE(testing::Message() << nSide << " x " << nSide);
        ExpectScopeInRoundedBezel(LoadPagePng("icon_128_" + std::to_string(nSide) + ".png"), nSide);
    }
}

// The maskable icon is opaque throughout: the page's face, with the scope in the middle, as large
// as fits in the circle that every shape a browser may cut it to keeps (80 % of the side across),
// and wholly inside it.
TEST(IconPng, TheMaskableIconKeepsTheScopeInsideTheSafeCircle)
{
    constexpr Rgba kFace{0xf0, 0xf0, 0xf0, 255};
    const restest::PngFile png = LoadPagePng("icon_128_maskable_512.png");
    ASSERT_EQ(png.nWidth, kMaskableSide);
    ASSERT_EQ(png.nHeight, kMaskableSide);
    constexpr double dCentre = kMaskableSide / 2.0;
    constexpr double dRadius = 0.4 * kMaskableSide;
    std::set<Rgba> used;
    int x0 = kMaskableSide, y0 = kMaskableSide, x1 = -1, y1 = -1;
    double dFarthest = 0.0;
    for (int y = 0; y < kMaskableSide; ++y)
        for (int x = 0; x < kMaskableSide; ++x) {
            const Rgba pixel = png.At(x, y);
            if (pixel == kFace)
                continue;
            used.insert(pixel);
            // The pixel's corner farthest from the centre.
            const double dx = std::max(std::abs(x - dCentre), std::abs(x + 1 - dCentre));
            const double dy = std::max(std::abs(y - dCentre), std::abs(y + 1 - dCentre));
            dFarthest = std::max(dFarthest, std::hypot(dx, dy));
            ASSERT_LE(dFarthest, dRadius) << "(" << x << ", " << y << ") outside the safe circle";
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
        }
    EXPECT_TRUE(used == kScopeColours) << used.size() << " colours";
    EXPECT_EQ(x0, kMaskableSide - 1 - x1);
    EXPECT_EQ(y0, kMaskableSide - 1 - y1);
    // As large as fits: its corners come within 1 % of the side of the circle.
    EXPECT_GT(dFarthest, dRadius - 0.01 * kMaskableSide) << x1 + 1 - x0 << " x " << y1 + 1 - y0;
}

// Each size is drawn afresh: none is a smaller one with its pixels enlarged.
TEST(IconPng, NoSideIsASmallerOneEnlarged)
{
    for (const int nLarge : kThemeSides)
        for (const int nSmall : kThemeSides)
            if (nSmall < nLarge && nLarge % nSmall == 0) {
                SCOPED_TRACE(testing::Message() << nLarge << " from " << nSmall);
                EXPECT_FALSE(IsEnlargementOf(LoadPng(nLarge), LoadPng(nSmall)));
            }
}

} // namespace
