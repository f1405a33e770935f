#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <span>
#include <string_view>
#include <vector>

#include "res/dialog_template.h"

namespace {

using res::ControlClass;

// One control as the layout tables give it; styles are the raw numbers of those tables.
struct ExpectedControl {
    ControlClass eClass;
    int nId;
    std::string_view szText;
    int nImage;
    int x, y, cx, cy;
    std::uint32_t nStyle;
    std::uint32_t nExStyle;
};

struct ExpectedDialog {
    int nId;
    bool bExtended;
    std::uint32_t nStyle;
    std::uint32_t nExStyle;
    int x, y, cx, cy;
    std::string_view szCaption;
};

constexpr auto S = ControlClass::Static;
constexpr auto B = ControlClass::Button;
constexpr auto E = ControlClass::Edit;
constexpr auto T = ControlClass::Trackbar;

void ExpectDialog(const res::DialogTemplate& actual, const ExpectedDialog& expected,
                  std::span<const ExpectedControl> controls)
{
    EXPECT_EQ(actual.nId, expected.nId);
    EXPECT_EQ(actual.bExtended, expected.bExtended);
    EXPECT_EQ(actual.nStyle, expected.nStyle);
    EXPECT_EQ(actual.nExStyle, expected.nExStyle);
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.cx, expected.cx);
    EXPECT_EQ(actual.cy, expected.cy);
    EXPECT_EQ(actual.szCaption, expected.szCaption);
    EXPECT_EQ(actual.nPointSize, 8);
    EXPECT_EQ(actual.szFaceName, "MS Sans Serif");
    EXPECT_EQ(actual.nWeight, 0);
    EXPECT_FALSE(actual.bItalic);
    EXPECT_EQ(actual.nCharSet, 1);

    ASSERT_EQ(actual.controls.size(), controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "control #" << i + 1 << " (template order)");
        const res::ControlTemplate& a = actual.controls[i];
        const ExpectedControl& e = controls[i];
        EXPECT_EQ(a.eClass, e.eClass);
        EXPECT_EQ(a.nId, e.nId);
        EXPECT_EQ(a.szText, e.szText);
        EXPECT_EQ(a.nImage, e.nImage);
        EXPECT_EQ(a.x, e.x);
        EXPECT_EQ(a.y, e.y);
        EXPECT_EQ(a.cx, e.cx);
        EXPECT_EQ(a.cy, e.cy);
        EXPECT_EQ(a.nStyle, e.nStyle) << std::hex << "0x" << a.nStyle << " instead of 0x" << e.nStyle;
        EXPECT_EQ(a.nExStyle, e.nExStyle);
    }
}

TEST(DialogTemplate, MainDialogMatchesItsLayoutTable)
{
    const std::string_view szNotice = res::CopyrightNotice();
    const std::array<ExpectedControl, 55> kControls{{
        {S, -1, "R (Ohms)", 0, 93, 8, 30, 8, 0x50020000, 0},
        {T, 1000, "Slider1", 0, 70, 17, 74, 11, 0x50010000, 0},
        {S, -1, "L (uH)", 0, 193, 8, 20, 8, 0x50020000, 0},
        {T, 1001, "Slider1", 0, 161, 17, 74, 11, 0x50010000, 0},
        {S, -1, "C (uF)", 0, 279, 8, 20, 8, 0x50020000, 0},
        {T, 1002, "Slider1", 0, 252, 17, 74, 11, 0x50010000, 0},
        {S, -1, "0.1", 0, 72, 30, 11, 8, 0x50020000, 0},
        {S, -1, "10.0", 0, 129, 30, 15, 8, 0x50020000, 0},
        {S, -1, "0.1", 0, 163, 30, 11, 8, 0x50020000, 0},
        {S, -1, "10.0", 0, 220, 30, 15, 8, 0x50020000, 0},
        {S, -1, "0.1", 0, 254, 30, 11, 8, 0x50020000, 0},
        {S, -1, "10.0", 0, 311, 30, 15, 8, 0x50020000, 0},
        {S, 1028, "", 0, 8, 48, 10, 9, 0x40000007, 0},
        {S, 1016, "", 0, 73, 42, 251, 139, 0x50000009, 0x00000200},
        {S, 1017, "", 131, 123, 184, 17, 16, 0x5000000E, 0},
        {S, 1018, "", 134, 158, 184, 17, 16, 0x5000000E, 0},
        {S, 1019, "", 130, 193, 184, 17, 16, 0x5000000E, 0},
        {S, 1020, "", 133, 228, 184, 17, 16, 0x5000000E, 0},
        {S, 1021, "", 132, 263, 184, 17, 16, 0x5000000E, 0},
        {B, 1003, "", 0, 128, 188, 8, 8, 0x50010003, 0},
        {S, -1, "V (in)", 0, 125, 202, 17, 8, 0x50020000, 0},
        {B, 1004, "", 0, 163, 188, 8, 8, 0x50010003, 0},
        {S, -1, "I (in)", 0, 160, 203, 14, 8, 0x50020000, 0},
        {B, 1005, "", 0, 198, 188, 8, 8, 0x50010003, 0},
        {S, -1, "V(R)", 0, 195, 202, 15, 8, 0x50020000, 0},
        {B, 1006, "", 0, 233, 188, 8, 8, 0x50010003, 0},
        {S, -1, "V(L)", 0, 230, 202, 14, 8, 0x50020000, 0},
        {B, 1007, "", 0, 268, 188, 8, 8, 0x50010003, 0},
        {S, -1, "V(C)", 0, 266, 202, 14, 8, 0x50020000, 0},
        {S, -1, "w = 10^6", 0, 345, 43, 30, 8, 0x50020000, 0},
        {S, -1, "R:", 0, 345, 58, 8, 8, 0x50020000, 0},
        {E, 1008, "", 0, 357, 56, 24, 12, 0x50810882, 0},
        {S, -1, "Ohms", 0, 383, 58, 19, 8, 0x50020000, 0},
        {S, -1, "L:", 0, 345, 76, 8, 8, 0x50020000, 0},
        {E, 1009, "", 0, 357, 73, 24, 12, 0x50810882, 0},
        {S, -1, "uH", 0, 383, 76, 10, 8, 0x50020000, 0},
        {S, -1, "C:", 0, 345, 92, 8, 8, 0x50020000, 0},
        {E, 1010, "", 0, 357, 90, 24, 12, 0x50810882, 0},
        {S, -1, "uF", 0, 383, 92, 9, 8, 0x50020000, 0},
        {S, -1, "Z:", 0, 345, 109, 8, 8, 0x50020000, 0},
        {E, 1011, "", 0, 357, 107, 24, 12, 0x50810882, 0},
        {S, -1, "Ohms", 0, 383, 109, 24, 8, 0x50020000, 0},
        {S, -1, "Phase:", 0, 330, 126, 23, 8, 0x50020000, 0},
        {E, 1012, "", 0, 357, 124, 24, 12, 0x50810882, 0},
        {S, -1, "Degrees", 0, 383, 126, 28, 8, 0x50020000, 0},
        {B, -1, "Input", 0, 340, 141, 67, 40, 0x50020007, 0},
        {B, 1013, "Constant V", 0, 348, 153, 51, 10, 0x50030009, 0},
        {B, 1014, "Constant I", 0, 348, 165, 48, 10, 0x50000009, 0},
        {B, 1024, "About Sinora...", 0, 340, 187, 67, 14, 0x50010000, 0},
        {B, 2, "Close", 0, 340, 205, 67, 14, 0x50030000, 0},
        {B, -1, "Scale", 0, 15, 135, 43, 40, 0x50000007, 0},
        {B, 1022, "x1", 0, 23, 147, 23, 10, 0x50000009, 0},
        {B, 1023, "x10", 0, 23, 159, 27, 10, 0x50000009, 0},
        {S, -1, szNotice, 0, 73, 219, 214, 10, 0x50020000, 0},
        {S, 1029, "", 0, 15, 209, 16, 12, 0x40000007, 0},
    }};
    ExpectDialog(res::MainDialogTemplate(), {102, true, 0x90C800C0, 0x00040000, 0, 0, 419, 234, "Sinora - Tervane"},
                 kControls);
}

TEST(DialogTemplate, AboutBoxMatchesItsLayoutTable)
{
    const std::array<ExpectedControl, 4> kControls{{
        {S, -1, "", 128, 11, 8, 20, 20, 0x50000003, 0},
        {S, -1, "Sinora", 0, 40, 9, 119, 8, 0x50020080, 0},
        {S, -1, res::CopyrightNotice(), 0, 40, 19, 205, 8, 0x50020000, 0},
        {B, 1, "OK", 0, 101, 36, 50, 14, 0x50030001, 0},
    }};
    ExpectDialog(res::AboutDialogTemplate(), {100, false, 0x80C800C0, 0, 0, 0, 254, 58, "About Sinora"}, kControls);
}

// A control group runs from a control with WS_GROUP to the next one; auto radio buttons exclude
// each other within their group only.
TEST(DialogTemplate, EachRadioButtonExcludesOnlyItsPartner)
{
    constexpr std::uint32_t kWsGroup = 0x00020000;
    constexpr std::uint32_t kAutoRadio = 0x9;
    struct Pair {
        int nFirst;
        int nSecond;
    };
    constexpr std::array<Pair, 2> kPairs{{{1013, 1014}, {1022, 1023}}};

    std::vector<std::set<int>> radioGroups;
    for (const res::ControlTemplate& control : res::MainDialogTemplate().controls) {
        if (radioGroups.empty() || (control.nStyle & kWsGroup) != 0)
            radioGroups.emplace_back();
        if (control.eClass == ControlClass::Button && (control.nStyle & 0xF) == kAutoRadio)
            radioGroups.back().insert(control.nId);
    }
    std::erase_if(radioGroups, [](const std::set<int>& group) { return group.empty(); });
    ASSERT_EQ(radioGroups.size(), kPairs.size());
    for (const Pair& pair : kPairs) {
        const std::set<int> expected{pair.nFirst, pair.nSecond};
        EXPECT_NE(std::find(radioGroups.begin(), radioGroups.end(), expected), radioGroups.end())
            << pair.nFirst << " and " << pair.nSecond << " do not form a group of their own";
    }
}

} // namespace
