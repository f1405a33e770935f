/*
 * Checks the bitmaps the build draws against a table of expected formats and checks that each
 * swatch bitmap is a one-pixel black frame round a single fill colour. Both tests read the files
 * with the restest reader, which shares no code with the generator, and loop over a table, with
 * SCOPED_TRACE naming the file in any failure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "tests/res/palettes.h"
#include "tests/res/picture_file.h"

namespace {

using restest::Rgb;

// Picks which palette check a bitmap gets: the whole 16-colour standard palette, or the greys and
// key colour of a 256-colour palette.
enum class Palette { Standard16, Logo256 };

// The expected header values of one generated bitmap.
struct Format {
    std::string_view szFile;
    int nWidth;
    int nHeight;
    int nBitsPerPixel;
    Palette ePalette;
    // Rows are padded to whole 4-byte words: bitmap_129 is 83 pixels at 4 bits, which is 41.5
    // bytes and pads to 44, so 14 + 40 + 64 + 44 * 130 = 5838 bytes.
    std::uint32_t nFileSize; // headers, palette and rows padded to 4 bytes
};

constexpr std::array<Format, 7> kFormats{{
    {"bitmap_129.bmp", 83, 130, 4, Palette::Standard16, 14 + 40 + 16 * 4 + 44 * 130},
    {"bitmap_130.bmp", 26, 26, 4, Palette::Standard16, 14 + 40 + 16 * 4 + 16 * 26},
    {"bitmap_131.bmp", 26, 26, 4, Palette::Standard16, 14 + 40 + 16 * 4 + 16 * 26},
    {"bitmap_132.bmp", 26, 26, 4, Palette::Standard16, 14 + 40 + 16 * 4 + 16 * 26},
    {"bitmap_133.bmp", 26, 26, 4, Palette::Standard16, 14 + 40 + 16 * 4 + 16 * 26},
    {"bitmap_134.bmp", 26, 26, 4, Palette::Standard16, 14 + 40 + 16 * 4 + 16 * 26},
    {"bitmap_137.bmp", 79, 32, 8, Palette::Logo256, 14 + 40 + 256 * 4 + 80 * 32},
}};

// Every bitmap: 40-byte header, uncompressed, bottom-up, full palette, resolution 0, and the
// palette the picture calls for.
TEST(PictureFormat, EveryBitmapHasItsSizeDepthAndPalette)
{
    for (const Format& format : kFormats) {
        SCOPED_TRACE(format.szFile);
        const auto bytes = restest::ReadBytes(restest::PicturePath(format.szFile));
        const restest::BmpFile file = restest::ParseBmp(bytes);
        const restest::InfoHeader& h = file.dib.header;
        EXPECT_EQ(bytes.size(), format.nFileSize);
        EXPECT_EQ(file.nFileSize, bytes.size());
        EXPECT_EQ(file.nReserved, 0u);
        // The pixels must follow a full palette of 2^bits entries of 4 bytes each: 14 + 40 + 64 =
        // 118 at 4 bits, and 14 + 40 + 1024 = 1078 at 8 bits.
        EXPECT_EQ(file.nPixelOffset, 14u + 40u + 4u * (1u << format.nBitsPerPixel));
        EXPECT_EQ(h.nSize, 40u);
        EXPECT_EQ(h.nWidth, format.nWidth);
        EXPECT_EQ(h.nHeight, format.nHeight) << "a positive height: stored bottom-up";
        EXPECT_EQ(h.nPlanes, 1);
        EXPECT_EQ(h.nBitCount, format.nBitsPerPixel);
        EXPECT_EQ(h.nCompression, 0u);
        // An uncompressed bitmap may leave the image size 0; otherwise it must be the length of
        // the pixel data after the offset.
        EXPECT_TRUE(h.nSizeImage == 0 || h.nSizeImage == file.nFileSize - file.nPixelOffset) << h.nSizeImage;
        EXPECT_EQ(h.nXPelsPerMeter, 0);
        EXPECT_EQ(h.nYPelsPerMeter, 0);
        EXPECT_EQ(h.nClrUsed, 0u);
        EXPECT_EQ(h.nClrImportant, 0u);

        const std::vector<Rgb>& palette = file.dib.palette;
        if (format.ePalette == Palette::Standard16) {
            EXPECT_TRUE(std::equal(palette.begin(), palette.end(), restest::kStandardPalette.begin(),
                                   restest::kStandardPalette.end()));
            // A 16-colour picture has no grey ramp or key colour to look for.
            continue;
        }
        // ASSERT ends the whole test, not just this file, because indexing a short palette would
        // be meaningless.
        ASSERT_EQ(palette.size(), 256u);
        // Each of the 32 greys 4, 12, ..., 252 must appear somewhere in the palette, in any
        // position.
        for (int nLevel = 4; nLevel <= 252; nLevel += 8) {
            const Rgb grey{static_cast<std::uint8_t>(nLevel), static_cast<std::uint8_t>(nLevel),
                           static_cast<std::uint8_t>(nLevel)};
            EXPECT_NE(std::find(palette.begin(), palette.end(), grey), palette.end()) << "grey " << nLevel;
        }
        EXPECT_NE(std::find(palette.begin(), palette.end(), restest::kLogoKey), palette.end());
    }
}

// A swatch file and the colour that fills everything inside its frame.
struct Swatch {
    std::string_view szFile;
    Rgb fill;
};

TEST(Swatch, BlackBorderRoundAFillOfItsColour)
{
    constexpr std::array<Swatch, 5> kSwatches{{
        {"bitmap_130.bmp", {0, 255, 0}},
        {"bitmap_131.bmp", {255, 255, 255}},
        {"bitmap_132.bmp", {0, 255, 255}},
        {"bitmap_133.bmp", {255, 255, 0}},
        {"bitmap_134.bmp", {255, 0, 0}},
    }};
    for (const Swatch& swatch : kSwatches) {
        SCOPED_TRACE(swatch.szFile);
        const restest::Dib dib = restest::LoadBmp(swatch.szFile).dib;
        ASSERT_EQ(dib.nWidth, 26);
        ASSERT_EQ(dib.nHeight, 26);
        int nWrong = 0;
        for (int y = 0; y < 26; ++y)
            for (int x = 0; x < 26; ++x) {
                // The frame is the outermost ring of the 26 by 26 picture, where x or y is 0 or
                // 25.
                const bool bBorder = x == 0 || y == 0 || x == 25 || y == 25;
                // Because of the short-circuit, nWrong grows only on a wrong pixel, and only the
                // first five wrong pixels (nWrong 0 to 4 before the increment) print a message.
                if (dib.Colour(x, y) != (bBorder ? restest::kBlack : swatch.fill) && nWrong++ < 5)
                    ADD_FAILURE() << (bBorder ? "border" : "fill") << " pixel (" << x << ", " << y << ") is off";
            }
        // Reports the total count of wrong pixels, including those past the fifth.
        EXPECT_EQ(nWrong, 0);
    }
}

} // namespace
