/*
 * Checks that the main dialog's auto radio buttons fall into exactly the expected groups, by
 * splitting its controls at each WS_GROUP style bit and collecting the auto radio buttons of each
 * run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <vector>

#include "res/dialog_template.h"

namespace {

using res::ControlClass;

// A control group runs from a control with WS_GROUP to the next one; auto radio buttons exclude
// each other within their group only.
TEST(DialogTemplate, EachRadioButtonExcludesOnlyItsPartner)
{
    constexpr std::uint32_t kWsGroup = 0x00020000;
    // The low four style bits of a button give its kind; this value marks an auto radio button.
    constexpr std::uint32_t kAutoRadio = 0x9;
    struct Pair {
        int nFirst;
        int nSecond;
    };
    constexpr std::array<Pair, 2> kPairs{{{1013, 1014}, {1022, 1023}}};

    std::vector<std::set<int>> radioGroups;
    for (const res::ControlTemplate& control : res::MainDialogTemplate().controls) {
        // The first control opens a group even without WS_GROUP, so back() always has a group to
        // add to.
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
