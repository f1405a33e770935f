/*
 * Checks the raster surface and its colour conversion. It covers which sizes Make accepts, whether
 * drawing and blitting with an empty surface on either side leaves the other untouched, whether
 * moving hands over the pixel buffer itself, whether Reset empties the surface, and how a Colorref
 * is reordered into an opaque pixel.
 */
#include "raster/operations.h"
#include "raster/surface.h"
#include "reference_render.h"

#include <gtest/gtest.h>

#include <ostream>

#include <climits>
#include <utility>

namespace {

// Each case is a requested size and whether Make should return a non-empty surface; a refused size
// must report zero width, height and pitch.
struct SizeCase {
    const char* szName;
    int nWidth;
    int nHeight;
    bool bMade;
    // Names the case in test listings instead of dumping its bytes.
    friend void PrintTo(const SizeCase& c, std::ostream* pOut) { *pOut << c.szName; }
};

class SurfaceSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SurfaceSize, IsMadeOnlyWithAPositiveSizeThatFitsInMemory)
{
    const SizeCase& c = GetParam();
    raster::CSurface surface = raster::CSurface::Make(c.nWidth, c.nHeight);
    EXPECT_EQ(!surface.IsEmpty(), c.bMade);
    EXPECT_EQ(surface.Width(), c.bMade ? c.nWidth : 0);
    EXPECT_EQ(surface.Height(), c.bMade ? c.nHeight : 0);
    // The pitch is 4 bytes per pixel, so the 371-wide plot has a pitch of 1484; the width is
    // widened before multiplying so the expected value cannot overflow int.
    EXPECT_EQ(surface.Pitch(), c.bMade ? static_cast<std::size_t>(c.nWidth) * 4 : 0u);
}

// BytesOverflow needs INT_MAX² × 4 bytes, more than the size arithmetic can hold, while NoMemory
// needs 2^44 pixels, a count that can be represented but is too large to allocate; both must come
// back empty.
INSTANTIATE_TEST_SUITE_P(Sizes, SurfaceSize,
                         ::testing::Values(SizeCase{"OnePixel", 1, 1, true}, SizeCase{"Plot", 371, 220, true},
                                           SizeCase{"ZeroWidth", 0, 10, false}, SizeCase{"ZeroHeight", 10, 0, false},
                                           SizeCase{"Negative", -5, 10, false},
                                           SizeCase{"BothMinimal", INT_MIN, INT_MIN, false},
                                           SizeCase{"BytesOverflow", INT_MAX, INT_MAX, false},
                                           SizeCase{"NoMemory", 1 << 22, 1 << 22, false}),
                         [](const auto& info) { return std::string(info.param.szName); });

TEST(Surface, EveryOperationOnAnEmptySurfaceDoesNothing)
{
    raster::CSurface empty;
    raster::CSurface other = raster::CSurface::Make(4, 4);
    // Filling `other` black first lets the final loop show that neither blit involving the empty
    // surface changed any of its pixels.
    raster::FillBlack(other, other.Bounds());
    raster::FillBlack(empty, {0, 0, 10, 10});
    raster::DrawLine(empty, raster::MakePen(2, 0x00FFFFFF), 0, 0, 10, 10);
    reference::Blit(empty, 0, 0, 4, 4, other, 0, 0, reference::RasterOp::Copy);
    reference::Blit(other, 0, 0, 4, 4, empty, 0, 0, reference::RasterOp::Or);
    EXPECT_TRUE(empty.IsEmpty());
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(other.At(x, y), raster::kBlackPixel);
}

TEST(Surface, MovingHandsOverThePixelsAndResetFreesThem)
{
    raster::CSurface a = raster::CSurface::Make(3, 2);
    // The buffer address is taken before the move, so equality afterwards shows the pixels were
    // handed over rather than copied.
    const raster::Pixel* pBits = a.Bits();
    raster::CSurface b = std::move(a);
    EXPECT_EQ(b.Bits(), pBits);
    EXPECT_EQ(b.Width(), 3);
    b.Reset();
    EXPECT_TRUE(b.IsEmpty());
    EXPECT_EQ(b.Width(), 0);
    EXPECT_EQ(b.Height(), 0);
}

struct ColourCase {
    raster::Colorref cr;
    raster::Pixel nPixel;
};

TEST(Colour, ColorrefBecomesAnOpaqueRgb32Pixel)
{
    // A Colorref keeps red in the low byte and blue in bits 16–23, and the pixel swaps them and
    // sets alpha to 0xFF; for example, 0x00123456 becomes 0xFF563412.
    const ColourCase cases[] = {
        {0x00000000, 0xFF000000}, {0x000000FF, 0xFFFF0000}, {0x0000FF00, 0xFF00FF00},
        {0x00FF0000, 0xFF0000FF}, {0x00808000, 0xFF008080}, {0x00FFFFFF, 0xFFFFFFFF},
        {0x00123456, 0xFF563412},
    };
    for (const ColourCase& c : cases)
        EXPECT_EQ(raster::PixelFromColorref(c.cr), c.nPixel) << std::hex << c.cr;
}

} // namespace
