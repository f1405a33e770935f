#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <string>
#include <string_view>

#include "res/dialog_units.h"
#include "res/resource.h"
#include "tests/res/picture_file.h"

namespace {

// 8-point "MS Sans Serif" at 96 dots per inch.
constexpr res::BaseUnits kBase{6, 13};

const res::ControlTemplate& Control(int nId)
{
    const auto controls = res::MainDialogTemplate().controls;
    const auto it = std::find_if(controls.begin(), controls.end(),
                                 [nId](const res::ControlTemplate& control) { return control.nId == nId; });
    if (it == controls.end())
        throw std::runtime_error("no control " + std::to_string(nId));
    return *it;
}

res::PixelRect Pixels(int nId)
{
    return res::ToPixels(Control(nId), kBase);
}

[[nodiscard]] bool Contains(const res::PixelRect& outer, const res::PixelRect& inner)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.cx <= outer.x + outer.cx &&
           inner.y + inner.cy <= outer.y + outer.cy;
}

[[nodiscard]] bool Overlaps(const res::PixelRect& a, const res::PixelRect& b)
{
    return a.x < b.x + b.cx && b.x < a.x + a.cx && a.y < b.y + b.cy && b.y < a.y + a.cy;
}

} // namespace

namespace res {
// Lets failures print rectangles; internal to this file.
static void PrintTo(const PixelRect& rect, std::ostream* out)
{
    *out << "(" << rect.x << ", " << rect.y << ") " << rect.cx << " x " << rect.cy;
}
} // namespace res

namespace {

TEST(DialogPixels, LayoutAtBaseUnits6x13)
{
    EXPECT_EQ(res::ClientRect(res::MainDialogTemplate(), kBase), (res::PixelRect{0, 0, 629, 380}));
    EXPECT_EQ(res::ClientRect(res::AboutDialogTemplate(), kBase), (res::PixelRect{0, 0, 381, 94}));
    EXPECT_EQ(Pixels(IDC_PLOT_FRAME), (res::PixelRect{110, 68, 377, 226}));
    EXPECT_EQ(Pixels(IDC_SCHEMATIC_POS), (res::PixelRect{12, 78, 15, 15}));
    EXPECT_EQ(Pixels(IDC_LOGO_POS), (res::PixelRect{23, 340, 24, 20}));

    // The plot is drawn 3 pixels inside the frame's window rectangle.
    const res::PixelRect frame = Pixels(IDC_PLOT_FRAME);
    EXPECT_EQ((res::PixelRect{frame.x + 3, frame.y + 3, frame.cx - 6, frame.cy - 6}),
              (res::PixelRect{113, 71, 371, 220}));
}

// Each swatch control is exactly the size of its picture, and its check box lies inside it.
TEST(DialogPixels, EachCheckBoxSitsInsideItsSwatch)
{
    struct Legend {
        int nSwatch;
        int nCheckBox;
    };
    constexpr std::array<Legend, 5> kLegend{{
        {IDC_SWATCH_VIN, IDC_SHOW_VIN},
        {IDC_SWATCH_IIN, IDC_SHOW_IIN},
        {IDC_SWATCH_VR, IDC_SHOW_VR},
        {IDC_SWATCH_VL, IDC_SHOW_VL},
        {IDC_SWATCH_VC, IDC_SHOW_VC},
    }};
    for (const Legend& legend : kLegend) {
        SCOPED_TRACE(testing::Message() << "swatch " << legend.nSwatch);
        const res::PixelRect swatch = Pixels(legend.nSwatch);
        EXPECT_EQ(swatch.cx, 26);
        EXPECT_EQ(swatch.cy, 26);
        const restest::Dib picture =
            restest::LoadBmp("bitmap_" + std::to_string(Control(legend.nSwatch).nImage) + ".bmp").dib;
        EXPECT_EQ(picture.nWidth, swatch.cx);
        EXPECT_EQ(picture.nHeight, swatch.cy);
        const res::PixelRect checkBox = Pixels(legend.nCheckBox);
        EXPECT_TRUE(Contains(swatch, checkBox)) << testing::PrintToString(checkBox) << " outside "
                                                << testing::PrintToString(swatch);
    }
}

// The schematic and the logo are drawn at their anchors' top-left corners at their own sizes;
// they must stay inside the window and clear of the plot frame and of every visible control.
TEST(DialogPixels, PicturesAtTheirAnchorsClearTheControls)
{
    struct Drawn {
        int nAnchor;
        std::string_view szFile;
    };
    constexpr std::array<Drawn, 2> kDrawn{{{IDC_SCHEMATIC_POS, "bitmap_129.bmp"}, {IDC_LOGO_POS, "bitmap_137.bmp"}}};
    constexpr std::uint32_t kWsVisible = 0x10000000;
    const res::PixelRect client = res::ClientRect(res::MainDialogTemplate(), kBase);
    for (const Drawn& drawn : kDrawn) {
        SCOPED_TRACE(drawn.szFile);
        const restest::Dib picture = restest::LoadBmp(drawn.szFile).dib;
        const res::PixelRect anchor = Pixels(drawn.nAnchor);
        const res::PixelRect area{anchor.x, anchor.y, picture.nWidth, picture.nHeight};
        EXPECT_TRUE(Contains(client, area));
        for (const res::ControlTemplate& control : res::MainDialogTemplate().controls) {
            if ((control.nStyle & kWsVisible) == 0)
                continue;
            const res::PixelRect rect = res::ToPixels(control, kBase);
            EXPECT_FALSE(Overlaps(area, rect)) << "covers control " << control.nId << " \"" << control.szText
                                               << "\" at " << testing::PrintToString(rect);
        }
    }
}

// Each coordinate is nNumber x nNumerator / nDenominator rounded half away from zero, with a
// product that may exceed 32 bits.
TEST(DialogPixels, MulDivRoundsHalvesAwayFromZero)
{
    struct Case {
        int nNumber;
        int nNumerator;
        int nDenominator;
        int nExpected;
    };
    constexpr std::array<Case, 10> kCases{{
        {73, 6, 4, 110},   // 109.5
        {42, 13, 8, 68},   // 68.25
        {139, 13, 8, 226}, // 225.875
        {7, 1, 3, 2},
        {8, 1, 3, 3},
        {-73, 6, 4, -110},
        {73, -6, 4, -110},
        {73, 6, -4, -110},
        {0, 13, 8, 0},
        {INT_MAX, 4, 8, 1073741824}, // 1073741823.5, product beyond 32 bits
    }};
    for (const Case& c : kCases)
        EXPECT_EQ(res::MulDiv(c.nNumber, c.nNumerator, c.nDenominator), c.nExpected)
            << c.nNumber << " x " << c.nNumerator << " / " << c.nDenominator;
}

} // namespace
