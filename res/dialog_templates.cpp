#include "res/dialog_template.h"

#include <array>

#include "res/resource.h"

namespace res {
namespace {

using namespace style;

// The maker's name is the second half of the main dialog's caption.
constexpr std::string_view kCopyright = "Copyright (C) 2026 Tervane";

// The control kinds of the two templates, by the style bits each carries.
constexpr std::uint32_t kLabel = WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT;
// TBS_HORZ and TBS_BOTTOM are both zero, so they add no bits and only spell out the trackbar's
// defaults.
constexpr std::uint32_t kTrackbar = WS_CHILD | WS_VISIBLE | WS_TABSTOP | TBS_HORZ | TBS_BOTTOM;
// No WS_VISIBLE, so a control of this kind is created hidden; both such rows have empty text and
// no image.
constexpr std::uint32_t kHiddenAnchor = WS_CHILD | SS_BLACKFRAME;
constexpr std::uint32_t kPlotFrame = WS_CHILD | WS_VISIBLE | SS_WHITEFRAME;
// With SS_BITMAP the row's nImage, not its text, says what is shown; each swatch row names its own
// bitmap.
constexpr std::uint32_t kSwatch = WS_CHILD | WS_VISIBLE | SS_BITMAP;
constexpr std::uint32_t kCheckBox = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
constexpr std::uint32_t kReadout = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_RIGHT | ES_AUTOHSCROLL | ES_READONLY;
// kGroupBox and kGroupBoxInGroup differ only in WS_GROUP: the Scale box takes the second, so it
// starts no group of its own.
constexpr std::uint32_t kGroupBox = WS_CHILD | WS_VISIBLE | WS_GROUP | BS_GROUPBOX;
constexpr std::uint32_t kGroupBoxInGroup = WS_CHILD | WS_VISIBLE | BS_GROUPBOX;
// Only the first radio of a set carries WS_GROUP and WS_TABSTOP; the radios after it carry
// neither, so they join its group.
constexpr std::uint32_t kFirstRadio = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON;
constexpr std::uint32_t kRadio = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON;
constexpr std::uint32_t kPushButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
// Differs from kPushButton only by WS_GROUP, so the Close button starts a new group.
constexpr std::uint32_t kFirstPushButton = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON;
constexpr std::uint32_t kIcon = WS_CHILD | WS_VISIBLE | SS_ICON;
constexpr std::uint32_t kTitle = WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT | SS_NOPREFIX;
constexpr std::uint32_t kDefaultButton = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON;

// One-letter aliases of the ControlClass values keep each row of the tables on one line.
constexpr auto S = ControlClass::Static;
constexpr auto B = ControlClass::Button;
constexpr auto E = ControlClass::Edit;
constexpr auto T = ControlClass::Trackbar;

// Template order is creation order and tab order.
constexpr std::array<ControlTemplate, 55> kMainControls{{
    {S, IDC_STATIC, "R (Ohms)", 0, 93, 8, 30, 8, kLabel, 0},
    {T, IDC_SLIDER_R, "Slider1", 0, 70, 17, 74, 11, kTrackbar, 0},
    {S, IDC_STATIC, "L (uH)", 0, 193, 8, 20, 8, kLabel, 0},
    {T, IDC_SLIDER_L, "Slider1", 0, 161, 17, 74, 11, kTrackbar, 0},
    {S, IDC_STATIC, "C (uF)", 0, 279, 8, 20, 8, kLabel, 0},
    {T, IDC_SLIDER_C, "Slider1", 0, 252, 17, 74, 11, kTrackbar, 0},
    {S, IDC_STATIC, "0.1", 0, 72, 30, 11, 8, kLabel, 0},
    {S, IDC_STATIC, "10.0", 0, 129, 30, 15, 8, kLabel, 0},
    {S, IDC_STATIC, "0.1", 0, 163, 30, 11, 8, kLabel, 0},
    {S, IDC_STATIC, "10.0", 0, 220, 30, 15, 8, kLabel, 0},
    {S, IDC_STATIC, "0.1", 0, 254, 30, 11, 8, kLabel, 0},
    {S, IDC_STATIC, "10.0", 0, 311, 30, 15, 8, kLabel, 0},
    {S, IDC_SCHEMATIC_POS, "", 0, 8, 48, 10, 9, kHiddenAnchor, 0},
    {S, IDC_PLOT_FRAME, "", 0, 73, 42, 251, 139, kPlotFrame, WS_EX_CLIENTEDGE},
    {S, IDC_SWATCH_VIN, "", IDB_SWATCH_WHITE, 123, 184, 17, 16, kSwatch, 0},
    {S, IDC_SWATCH_IIN, "", IDB_SWATCH_RED, 158, 184, 17, 16, kSwatch, 0},
    {S, IDC_SWATCH_VR, "", IDB_SWATCH_GREEN, 193, 184, 17, 16, kSwatch, 0},
    {S, IDC_SWATCH_VL, "", IDB_SWATCH_YELLOW, 228, 184, 17, 16, kSwatch, 0},
    {S, IDC_SWATCH_VC, "", IDB_SWATCH_CYAN, 263, 184, 17, 16, kSwatch, 0},
    {B, IDC_SHOW_VIN, "", 0, 128, 188, 8, 8, kCheckBox, 0},
    {S, IDC_STATIC, "V (in)", 0, 125, 202, 17, 8, kLabel, 0},
    {B, IDC_SHOW_IIN, "", 0, 163, 188, 8, 8, kCheckBox, 0},
    {S, IDC_STATIC, "I (in)", 0, 160, 203, 14, 8, kLabel, 0},
    {B, IDC_SHOW_VR, "", 0, 198, 188, 8, 8, kCheckBox, 0},
    {S, IDC_STATIC, "V(R)", 0, 195, 202, 15, 8, kLabel, 0},
    {B, IDC_SHOW_VL, "", 0, 233, 188, 8, 8, kCheckBox, 0},
    {S, IDC_STATIC, "V(L)", 0, 230, 202, 14, 8, kLabel, 0},
    {B, IDC_SHOW_VC, "", 0, 268, 188, 8, 8, kCheckBox, 0},
    {S, IDC_STATIC, "V(C)", 0, 266, 202, 14, 8, kLabel, 0},
    {S, IDC_STATIC, "w = 10^6", 0, 345, 43, 30, 8, kLabel, 0},
    {S, IDC_STATIC, "R:", 0, 345, 58, 8, 8, kLabel, 0},
    {E, IDC_EDIT_R, "", 0, 357, 56, 24, 12, kReadout, 0},
    {S, IDC_STATIC, "Ohms", 0, 383, 58, 19, 8, kLabel, 0},
    {S, IDC_STATIC, "L:", 0, 345, 76, 8, 8, kLabel, 0},
    {E, IDC_EDIT_L, "", 0, 357, 73, 24, 12, kReadout, 0},
    {S, IDC_STATIC, "uH", 0, 383, 76, 10, 8, kLabel, 0},
    {S, IDC_STATIC, "C:", 0, 345, 92, 8, 8, kLabel, 0},
    {E, IDC_EDIT_C, "", 0, 357, 90, 24, 12, kReadout, 0},
    {S, IDC_STATIC, "uF", 0, 383, 92, 9, 8, kLabel, 0},
    {S, IDC_STATIC, "Z:", 0, 345, 109, 8, 8, kLabel, 0},
    {E, IDC_EDIT_Z, "", 0, 357, 107, 24, 12, kReadout, 0},
    {S, IDC_STATIC, "Ohms", 0, 383, 109, 24, 8, kLabel, 0},
    {S, IDC_STATIC, "Phase:", 0, 330, 126, 23, 8, kLabel, 0},
    {E, IDC_EDIT_PHASE, "", 0, 357, 124, 24, 12, kReadout, 0},
    {S, IDC_STATIC, "Degrees", 0, 383, 126, 28, 8, kLabel, 0},
    {B, IDC_STATIC, "Input", 0, 340, 141, 67, 40, kGroupBox, 0},
    {B, IDC_CONSTANT_V, "Constant V", 0, 348, 153, 51, 10, kFirstRadio, 0},
    {B, IDC_CONSTANT_I, "Constant I", 0, 348, 165, 48, 10, kRadio, 0},
    {B, IDC_ABOUT, "About Sinora...", 0, 340, 187, 67, 14, kPushButton, 0},
    {B, IDCANCEL, "Close", 0, 340, 205, 67, 14, kFirstPushButton, 0},
    {B, IDC_STATIC, "Scale", 0, 15, 135, 43, 40, kGroupBoxInGroup, 0},
    {B, IDC_SCALE_X1, "x1", 0, 23, 147, 23, 10, kRadio, 0},
    {B, IDC_SCALE_X10, "x10", 0, 23, 159, 27, 10, kRadio, 0},
    {S, IDC_STATIC, kCopyright, 0, 73, 219, 214, 10, kLabel, 0},
    {S, IDC_LOGO_POS, "", 0, 15, 209, 16, 12, kHiddenAnchor, 0},
}};

// The icon row shows IDR_MAINFRAME through nImage, with SS_ICON in kIcon, and has no text.
constexpr std::array<ControlTemplate, 4> kAboutControls{{
    {S, IDC_STATIC, "", IDR_MAINFRAME, 11, 8, 20, 20, kIcon, 0},
    {S, IDC_STATIC, "Sinora", 0, 40, 9, 119, 8, kTitle, 0},
    {S, IDC_STATIC, kCopyright, 0, 40, 19, 205, 8, kLabel, 0},
    {B, IDOK, "OK", 0, 101, 36, 50, 14, kDefaultButton, 0},
}};

// Both templates use these three, so their dialog units turn into pixels from the same font.
constexpr std::string_view kFace = "MS Sans Serif";
constexpr int kPointSize = 8;
constexpr int kDefaultCharSet = 1;

// Only the main dialog has an extended template, WS_VISIBLE and an extended style.
constexpr DialogTemplate kMain{
    IDD_MAIN, true, WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, WS_EX_APPWINDOW,
    0, 0, 419, 234, "Sinora - Tervane", kPointSize, kFace, 0, false, kDefaultCharSet, kMainControls};

constexpr DialogTemplate kAbout{
    IDD_ABOUTBOX, false, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, 0,
    0, 0, 254, 58, "About Sinora", kPointSize, kFace, 0, false, kDefaultCharSet, kAboutControls};

} // namespace

// Returns a reference to a constant with static storage, so it stays valid for the whole program.
const DialogTemplate& MainDialogTemplate()
{
    return kMain;
}

const DialogTemplate& AboutDialogTemplate()
{
    return kAbout;
}

std::string_view CopyrightNotice()
{
    return kCopyright;
}

} // namespace res
