#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "res/resource.h"

namespace {

struct NumberRow {
    std::string_view szName;
    int nActual;
    int nExpected;
};

#define SINORA_ROW(name, expected) NumberRow{#name, name, expected}

TEST(ResourceNumbers, EveryNameHasItsNumber)
{
    const std::array kRows{
        SINORA_ROW(IDD_ABOUTBOX, 100),      SINORA_ROW(IDS_ABOUTBOX, 101),
        SINORA_ROW(IDD_MAIN, 102),          SINORA_ROW(IDR_MAINFRAME, 128),
        SINORA_ROW(IDB_SCHEMATIC, 129),     SINORA_ROW(IDB_SWATCH_GREEN, 130),
        SINORA_ROW(IDB_SWATCH_WHITE, 131),  SINORA_ROW(IDB_SWATCH_CYAN, 132),
        SINORA_ROW(IDB_SWATCH_YELLOW, 133), SINORA_ROW(IDB_SWATCH_RED, 134),
        SINORA_ROW(IDB_LOGO, 137),          SINORA_ROW(IDM_ABOUTBOX, 0x0010),
        SINORA_ROW(IDC_SLIDER_R, 1000),     SINORA_ROW(IDC_SLIDER_L, 1001),
        SINORA_ROW(IDC_SLIDER_C, 1002),     SINORA_ROW(IDC_SHOW_VIN, 1003),
        SINORA_ROW(IDC_SHOW_IIN, 1004),     SINORA_ROW(IDC_SHOW_VR, 1005),
        SINORA_ROW(IDC_SHOW_VL, 1006),      SINORA_ROW(IDC_SHOW_VC, 1007),
        SINORA_ROW(IDC_EDIT_R, 1008),       SINORA_ROW(IDC_EDIT_L, 1009),
        SINORA_ROW(IDC_EDIT_C, 1010),       SINORA_ROW(IDC_EDIT_Z, 1011),
        SINORA_ROW(IDC_EDIT_PHASE, 1012),   SINORA_ROW(IDC_CONSTANT_V, 1013),
        SINORA_ROW(IDC_CONSTANT_I, 1014),   SINORA_ROW(IDC_PLOT_FRAME, 1016),
        SINORA_ROW(IDC_SWATCH_VIN, 1017),   SINORA_ROW(IDC_SWATCH_IIN, 1018),
        SINORA_ROW(IDC_SWATCH_VR, 1019),    SINORA_ROW(IDC_SWATCH_VL, 1020),
        SINORA_ROW(IDC_SWATCH_VC, 1021),    SINORA_ROW(IDC_SCALE_X1, 1022),
        SINORA_ROW(IDC_SCALE_X10, 1023),    SINORA_ROW(IDC_ABOUT, 1024),
        SINORA_ROW(IDC_SCHEMATIC_POS, 1028), SINORA_ROW(IDC_LOGO_POS, 1029),
        SINORA_ROW(IDOK, 1),                SINORA_ROW(IDCANCEL, 2),
        SINORA_ROW(IDC_STATIC, -1),
    };
    for (const NumberRow& row : kRows)
        EXPECT_EQ(row.nActual, row.nExpected) << row.szName;
}

#undef SINORA_ROW

} // namespace
