/*
 * Reads the program's icon file and checks its directory, the layout of both 4-bit images, their
 * colours and the shape of their transparency masks. The tests share only the fixture's parsed
 * bytes, and each walks the entries in the file order that ParseIco returned them in.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "tests/res/palettes.h"
#include "tests/res/picture_file.h"

namespace {

using restest::Rgb;

// The two images in file order: side, bytes of header, palette, 4-bit pixels and 1-bit mask.
struct IconSize {
    int nSide;
    std::uint32_t nBytes;
};
// Each size is header + palette (16 x 4) + pixels + mask: 40 + 64 + 512 + 128 = 744 for 32, and 40
// + 64 + 128 + 64 = 296 for 16, since each mask row is padded to 4 bytes.
constexpr std::array<IconSize, 2> kSizes{{{32, 744}, {16, 296}}};

class IconTest : public testing::Test {
protected:
    // Read and parsed afresh for each test; an exception thrown here fails the test before its
    // body runs.
    const std::vector<std::uint8_t> m_bytes = restest::ReadBytes(restest::PicturePath("icon_128.ico"));
    const restest::IcoFile m_ico = restest::ParseIco(m_bytes);
};

TEST_F(IconTest, HoldsBoth4BitImagesWithTheirMasks)
{
    EXPECT_EQ(m_ico.nReserved, 0);
    EXPECT_EQ(m_ico.nType, 1);
    ASSERT_EQ(m_ico.entries.size(), kSizes.size());
    // Images start after the 6-byte directory header and one 16-byte entry per image, so 6 + 16 x
    // 2 = 38 for the first; each next one starts where the previous one ends.
    std::uint32_t nOffset = 6 + 16 * static_cast<std::uint32_t>(kSizes.size());
    for (std::size_t i = 0; i < kSizes.size(); ++i) {
        SCOPED_TRACE(testing::Message() << kSizes[i].nSide << " x " << kSizes[i].nSide);
        const restest::IcoEntry& entry = m_ico.entries[i];
        EXPECT_EQ(entry.nWidth, kSizes[i].nSide);
        EXPECT_EQ(entry.nHeight, kSizes[i].nSide);
        EXPECT_EQ(entry.nColourCount, 16);
        EXPECT_EQ(entry.nReserved, 0);
        EXPECT_EQ(entry.nPlanes, 1);
        EXPECT_EQ(entry.nBitCount, 4);
        EXPECT_EQ(entry.nBytes, kSizes[i].nBytes);
        EXPECT_EQ(entry.nOffset, nOffset);
        nOffset += entry.nBytes;

        const restest::InfoHeader& h = entry.dib.header;
        EXPECT_EQ(h.nSize, 40u);
        EXPECT_EQ(h.nWidth, kSizes[i].nSide);
        EXPECT_EQ(h.nHeight, 2 * kSizes[i].nSide) << "picture and mask";
        EXPECT_EQ(h.nPlanes, 1);
        EXPECT_EQ(h.nBitCount, 4);
        EXPECT_EQ(h.nCompression, 0u);
        EXPECT_TRUE(std::equal(entry.dib.palette.begin(), entry.dib.palette.end(), restest::kStandardPalette.begin(),
                               restest::kStandardPalette.end()));
    }
    // The last image ends exactly at the end of the file, so no bytes lie between the images or
    // after them.
    EXPECT_EQ(nOffset, m_bytes.size());
}

// Opaque pixels draw the oscilloscope in its five colours; transparent ones hold black, so that the
// mask-then-colour drawing leaves the background unchanged.
TEST_F(IconTest, ShowsTheOscilloscopeInItsColours)
{
    const std::set<std::uint8_t> kScopeColours{0, 2, 7, 8, 15}; // black, dark green, light grey, dark grey, white
    for (const restest::IcoEntry& entry : m_ico.entries) {
        SCOPED_TRACE(testing::Message() << entry.nWidth << " x " << entry.nHeight);
        const restest::Dib& dib = entry.dib;
        std::set<std::uint8_t> used;
        for (int y = 0; y < dib.nHeight; ++y)
            for (int x = 0; x < dib.nWidth; ++x) {
                if (dib.Transparent(x, y)) {
                    EXPECT_EQ(dib.Index(x, y), 0) << "(" << x << ", " << y << ")";
                } else {
                    used.insert(dib.Index(x, y));
                }
            }
        EXPECT_EQ(used, kScopeColours);
    }
}

// The bezel is a rectangle whose corners are rounded off within 2 x 2 pixels, with no hole; in the
// 32 x 32 image it fills rows 3 to 28.
TEST_F(IconTest, TransparentOutsideARoundedBezel)
{
    for (const restest::IcoEntry& entry : m_ico.entries) {
        SCOPED_TRACE(testing::Message() << entry.nWidth << " x " << entry.nHeight);
        const restest::Dib& dib = entry.dib;
        // The bounding box starts inverted so the first opaque pixel sets all four edges; x1 stays
        // -1 when nothing is opaque.
        int x0 = dib.nWidth, y0 = dib.nHeight, x1 = -1, y1 = -1;
        for (int y = 0; y < dib.nHeight; ++y)
            for (int x = 0; x < dib.nWidth; ++x)
                if (!dib.Transparent(x, y)) {
                    x0 = std::min(x0, x);
                    y0 = std::min(y0, y);
                    x1 = std::max(x1, x);
                    y1 = std::max(y1, y);
                }
        ASSERT_GE(x1, 0) << "nothing opaque";
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const bool bCorner = (x == x0 || x == x1) && (y == y0 || y == y1);
                // Pixels within 2 of both edges at a corner, other than the corner pixel itself,
                // may be either; every other pixel of the bounding box must be opaque, and the
                // four corner pixels transparent.
                const bool bNearCorner = std::min(x - x0, x1 - x) < 2 && std::min(y - y0, y1 - y) < 2;
                if (bCorner || !bNearCorner) {
                    EXPECT_EQ(dib.Transparent(x, y), bCorner) << "(" << x << ", " << y << ")";
                }
            }
        if (dib.nWidth == 32) {
            EXPECT_EQ(y0, 3);
            EXPECT_EQ(y1, 28);
        }
    }
}

} // namespace
