#pragma once

// Resource numbers and control ids. The window finds every dialog, string, picture and control
// by these numbers.

// Dialogs, strings, icon, pictures.
inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDS_ABOUTBOX = 101;
inline constexpr int IDD_MAIN = 102;
inline constexpr int IDR_MAINFRAME = 128;
inline constexpr int IDB_SCHEMATIC = 129;
inline constexpr int IDB_SWATCH_GREEN = 130;
inline constexpr int IDB_SWATCH_WHITE = 131;
inline constexpr int IDB_SWATCH_CYAN = 132;
inline constexpr int IDB_SWATCH_YELLOW = 133;
inline constexpr int IDB_SWATCH_RED = 134;
inline constexpr int IDB_LOGO = 137;

// The About item of the window's menu.
inline constexpr int IDM_ABOUTBOX = 0x0010;
// The menu's Copy Plot item; outside the About item's 0x0010 to 0x001F.
inline constexpr int IDM_COPYPLOT = 0x0020;
// The menu's Copy Link item.
inline constexpr int IDM_COPYLINK = 0x0030;
// The menu's Zoom In, Zoom Out and Actual Size items.
inline constexpr int IDM_ZOOMIN = 0x0040;
inline constexpr int IDM_ZOOMOUT = 0x0050;
inline constexpr int IDM_ACTUALSIZE = 0x0060;

// Controls of the main dialog.
inline constexpr int IDC_SLIDER_R = 1000;
inline constexpr int IDC_SLIDER_L = 1001;
inline constexpr int IDC_SLIDER_C = 1002;
inline constexpr int IDC_SHOW_VIN = 1003;
inline constexpr int IDC_SHOW_IIN = 1004;
inline constexpr int IDC_SHOW_VR = 1005;
inline constexpr int IDC_SHOW_VL = 1006;
inline constexpr int IDC_SHOW_VC = 1007;
inline constexpr int IDC_EDIT_R = 1008;
inline constexpr int IDC_EDIT_L = 1009;
inline constexpr int IDC_EDIT_C = 1010;
inline constexpr int IDC_EDIT_Z = 1011;
inline constexpr int IDC_EDIT_PHASE = 1012;
inline constexpr int IDC_CONSTANT_V = 1013;
inline constexpr int IDC_CONSTANT_I = 1014;
inline constexpr int IDC_PLOT_FRAME = 1016;
inline constexpr int IDC_SWATCH_VIN = 1017;
inline constexpr int IDC_SWATCH_IIN = 1018;
inline constexpr int IDC_SWATCH_VR = 1019;
inline constexpr int IDC_SWATCH_VL = 1020;
inline constexpr int IDC_SWATCH_VC = 1021;
inline constexpr int IDC_SCALE_X1 = 1022;
inline constexpr int IDC_SCALE_X10 = 1023;
inline constexpr int IDC_ABOUT = 1024;
inline constexpr int IDC_SCHEMATIC_POS = 1028;
inline constexpr int IDC_LOGO_POS = 1029;

// The standard command ids that end a dialog, and the id of controls that are never addressed.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDC_STATIC = -1;
