#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "res/dialog_template.h"
#include "res/dialog_units.h"
#include "res/resource.h"

namespace {

TEST(StringTable, HoldsTheAboutItemAndNothingElse)
{
    EXPECT_EQ(res::LoadString(IDS_ABOUTBOX), "&About Sinora...");
    for (const int nId : {0, -1, 1, 100, 102, 128, 61440, 65535})
        EXPECT_TRUE(res::LoadString(nId).empty()) << nId;
}

// The maker's name is what follows " - " in the main dialog's caption.
TEST(CopyrightNotice, NamesTheMakerOfTheCaption)
{
    const std::string_view szCaption = res::MainDialogTemplate().szCaption;
    const std::size_t nDash = szCaption.find(" - ");
    ASSERT_NE(nDash, std::string_view::npos);
    const std::string_view szMaker = szCaption.substr(nDash + 3);
    EXPECT_EQ(szMaker, "Tervane");
    EXPECT_NE(res::CopyrightNotice().find(szMaker), std::string_view::npos);
    EXPECT_NE(res::CopyrightNotice().find("Copyright"), std::string_view::npos);
}

// Both labels are single-line statics without SS_NOPREFIX: an '&' would turn into an access key and
// vanish, and the text must fit the label's width. No glyph of the dialog font is wider than one and
// a half times its average width, which bounds the text's width.
TEST(CopyrightNotice, FitsOneLineOfBothLabels)
{
    constexpr res::BaseUnits kBase{6, 13};
    const std::string_view szNotice = res::CopyrightNotice();
    ASSERT_FALSE(szNotice.empty());
    EXPECT_TRUE(std::all_of(szNotice.begin(), szNotice.end(), [](char c) { return c >= 0x20 && c < 0x7F; }))
        << "printable ASCII only";
    EXPECT_EQ(szNotice.find('&'), std::string_view::npos);

    const std::array<const res::DialogTemplate*, 2> dialogs{&res::MainDialogTemplate(), &res::AboutDialogTemplate()};
    for (const res::DialogTemplate* pDialog : dialogs) {
        const auto it = std::find_if(pDialog->controls.begin(), pDialog->controls.end(),
                                     [szNotice](const res::ControlTemplate& c) { return c.szText == szNotice; });
        ASSERT_NE(it, pDialog->controls.end()) << pDialog->szCaption;
        const res::PixelRect label = res::ToPixels(*it, kBase);
        EXPECT_LE(static_cast<int>(szNotice.size()) * kBase.nX * 3 / 2, label.cx) << pDialog->szCaption;
        EXPECT_GE(label.cy, kBase.nY) << pDialog->szCaption;
    }
}

} // namespace
