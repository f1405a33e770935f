/*
 * Tests reference::Blit. A truth table checks that Copy and Or act bitwise on one-pixel surfaces.
 * A parameterized suite blits a block whose source pixels encode their coordinates, recomputes in
 * 64-bit arithmetic which destination pixels should change, and checks every pixel for both
 * operations, including blocks with extreme or negative offsets and sizes.
 */
#include "reference_render.h"

#include <gtest/gtest.h>

#include <ostream>

#include <climits>
#include <cstdint>

namespace {

// Makes a surface of the given size with every pixel set to nPixel.
raster::CSurface Filled(int nWidth, int nHeight, raster::Pixel nPixel)
{
    raster::CSurface surface = raster::CSurface::Make(nWidth, nHeight);
    for (int y = 0; y < nHeight; ++y)
        for (int x = 0; x < nWidth; ++x)
            surface.Scanline(y)[x] = nPixel;
    return surface;
}

struct TruthRow {
    reference::RasterOp op;
    raster::Colorref src;
    raster::Colorref dst;
    raster::Colorref expected;
};

TEST(Blit, RasterOperationsActBitwiseOnThePixelValues)
{
    using reference::RasterOp;
    // Each row is blitted one pixel onto one pixel; in the last, 0x123456 | 0x654321 gives
    // 0x777777 byte by byte, since 0x12 | 0x65 = 0x77.
    const TruthRow table[] = {
        {RasterOp::Copy, 0x0000FF00, 0x000000FF, 0x0000FF00},
        {RasterOp::Copy, 0x00000000, 0x00FFFFFF, 0x00000000},
        {RasterOp::Or, 0x00000000, 0x00FFFF00, 0x00FFFF00}, // black leaves a colour
        {RasterOp::Or, 0x0000FF00, 0x000000FF, 0x0000FFFF}, // green over red gives yellow
        {RasterOp::Or, 0x0000FF00, 0x00808000, 0x0080FF00}, // green over the teal axis
        {RasterOp::Or, 0x00FFFF00, 0x0000FFFF, 0x00FFFFFF},
        {RasterOp::Or, 0x00123456, 0x00654321, 0x00777777},
    };
    for (const TruthRow& row : table) {
        raster::CSurface src = Filled(1, 1, raster::PixelFromColorref(row.src));
        raster::CSurface dst = Filled(1, 1, raster::PixelFromColorref(row.dst));
        reference::Blit(dst, 0, 0, 1, 1, src, 0, 0, row.op);
        // The message prints the operation as its number and the colours in hex.
        EXPECT_EQ(dst.At(0, 0), raster::PixelFromColorref(row.expected))
            << "op " << static_cast<int>(row.op) << std::hex << " src " << row.src << " dst " << row.dst;
    }
}

struct ClipCase {
    const char* szName;
    int nDstX, nDstY, nWidth, nHeight, nSrcX, nSrcY;
    // Names the case in test listings instead of dumping its bytes.
    friend void PrintTo(const ClipCase& c, std::ostream* pOut) { *pOut << c.szName; }
};

class BlitClip : public ::testing::TestWithParam<ClipCase> {};

// The source pixel at (sx, sy) holds a value naming its coordinates, so a shifted or misplaced
// block shows up in the check of every destination pixel.
TEST_P(BlitClip, ChangesOnlyPixelsWhoseDestinationAndSourceLieOnTheirSurfaces)
{
    const ClipCase& c = GetParam();
    // Source and destination differ in size, so clipping against each one shows up separately.
    constexpr int kSrcW = 7, kSrcH = 5, kDstW = 9, kDstH = 6;
    constexpr raster::Pixel kUntouched = 0xFF0000FF;
    raster::CSurface src = raster::CSurface::Make(kSrcW, kSrcH);
    for (int y = 0; y < kSrcH; ++y)
        for (int x = 0; x < kSrcW; ++x)
            src.Scanline(y)[x] = 0xFF000000u | static_cast<raster::Pixel>(0x100 * (x + 1) + 0x10000 * (y + 1));
    for (reference::RasterOp op : {reference::RasterOp::Copy, reference::RasterOp::Or}) {
        raster::CSurface dst = Filled(kDstW, kDstH, kUntouched);
        reference::Blit(dst, c.nDstX, c.nDstY, c.nWidth, c.nHeight, src, c.nSrcX, c.nSrcY, op);
        for (int y = 0; y < kDstH; ++y) {
            for (int x = 0; x < kDstW; ++x) {
                // The offsets are taken in 64 bits because the cases set nDstX and nSrcX to
                // INT_MIN and INT_MAX, where int differences would overflow.
                const std::int64_t bx = std::int64_t{x} - c.nDstX;
                const std::int64_t by = std::int64_t{y} - c.nDstY;
                const std::int64_t sx = c.nSrcX + bx;
                const std::int64_t sy = c.nSrcY + by;
                // A zero or negative width or height leaves no pixel in the block, so the whole
                // destination must stay kUntouched.
                const bool bInBlock = bx >= 0 && bx < c.nWidth && by >= 0 && by < c.nHeight;
                const bool bOnSource = sx >= 0 && sx < kSrcW && sy >= 0 && sy < kSrcH;
                raster::Pixel expected = kUntouched;
                if (bInBlock && bOnSource) {
                    const raster::Pixel s = src.At(static_cast<int>(sx), static_cast<int>(sy));
                    // Or is expected to combine the source pixel with kUntouched, the
                    // destination's fill.
                    expected = op == reference::RasterOp::Copy ? s : (s | kUntouched);
                }
                ASSERT_EQ(dst.At(x, y), expected) << "pixel " << x << "," << y;
            }
        }
    }
}

// In LargerThanBoth, destination x maps to source x + 2, so only x 0 to 4 and y 0 to 2 change.
// ExtremeOffsets stops its block short of column 0 (INT_MIN + INT_MAX = -1, exclusive).
// ExtremeSource and FarFromSource put every source pixel off the surface, so these change nothing.
INSTANTIATE_TEST_SUITE_P(Blocks, BlitClip,
                         ::testing::Values(ClipCase{"Inside", 1, 1, 3, 2, 2, 1},
                                           ClipCase{"LargerThanBoth", -4, -3, 640, 480, -2, -1},
                                           ClipCase{"SourceOffTopLeft", 2, 2, 5, 4, -3, -2},
                                           ClipCase{"DestinationOffBottomRight", 6, 4, 5, 5, 0, 0},
                                           ClipCase{"ExtremeOffsets", INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, 0},
                                           ClipCase{"ExtremeSource", 0, 0, INT_MAX, INT_MAX, INT_MIN, INT_MIN},
                                           ClipCase{"FarFromSource", 0, 0, 9, 6, 1000, 0},
                                           ClipCase{"ZeroSize", 0, 0, 0, 6, 0, 0},
                                           ClipCase{"NegativeSize", 5, 5, -3, -3, 0, 0}),
                         [](const auto& info) { return std::string(info.param.szName); });

} // namespace
