#include <gtest/gtest.h>

#include <set>

#include "res/dialog_template.h"
#include "res/resource.h"

namespace {

// The window finds a control by its id: two controls of one dialog with the same id would leave one
// of them out of reach.
TEST(ResourceNumbers, NoTwoControlsOfADialogShareAnId)
{
    for (const res::DialogTemplate* pDialog : {&res::MainDialogTemplate(), &res::AboutDialogTemplate()}) {
        std::set<int> setIds;
        for (const res::ControlTemplate& control : pDialog->controls) {
            if (control.nId != IDC_STATIC) {
                EXPECT_TRUE(setIds.insert(control.nId).second) << pDialog->szCaption << ": " << control.nId;
            }
        }
    }
}

// The window takes any menu command whose id differs from the About item's only in the low four bits
// for the About item: its own id must leave them clear, and Copy Plot must lie outside that range or
// it would open the About box.
TEST(ResourceNumbers, TheMenuEntriesKeepOutOfEachOthersRange)
{
    EXPECT_EQ(IDM_ABOUTBOX & 0xF, 0);
    EXPECT_NE(IDM_COPYPLOT & 0xFFF0, IDM_ABOUTBOX);
}

} // namespace
