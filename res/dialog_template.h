#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// Dialog layouts as data, with no toolkit in them: the window builds its dialogs from these, so
// that every position, size, style and text lives in one place. Positions and sizes are in dialog
// units; the builder turns them into pixels from the dialog font's base units.
namespace res {

// Window and control style bits that the templates use.
namespace style {
inline constexpr std::uint32_t WS_POPUP = 0x80000000u;
inline constexpr std::uint32_t WS_CHILD = 0x40000000u;
inline constexpr std::uint32_t WS_VISIBLE = 0x10000000u;
inline constexpr std::uint32_t WS_CAPTION = 0x00C00000u;
inline constexpr std::uint32_t WS_BORDER = 0x00800000u;
inline constexpr std::uint32_t WS_SYSMENU = 0x00080000u;
inline constexpr std::uint32_t WS_GROUP = 0x00020000u;
inline constexpr std::uint32_t WS_TABSTOP = 0x00010000u;
inline constexpr std::uint32_t DS_MODALFRAME = 0x00000080u;
inline constexpr std::uint32_t DS_SETFONT = 0x00000040u;
inline constexpr std::uint32_t WS_EX_APPWINDOW = 0x00040000u;
inline constexpr std::uint32_t WS_EX_CLIENTEDGE = 0x00000200u;

// The low bits name the kind of a Static or Button control; compare them with kTypeMask applied.
inline constexpr std::uint32_t kTypeMask = 0x0000000Fu;
inline constexpr std::uint32_t SS_LEFT = 0x00000000u;
inline constexpr std::uint32_t SS_ICON = 0x00000003u;
inline constexpr std::uint32_t SS_BLACKFRAME = 0x00000007u;
inline constexpr std::uint32_t SS_WHITEFRAME = 0x00000009u;
inline constexpr std::uint32_t SS_BITMAP = 0x0000000Eu;
inline constexpr std::uint32_t SS_NOPREFIX = 0x00000080u;
inline constexpr std::uint32_t BS_PUSHBUTTON = 0x00000000u;
inline constexpr std::uint32_t BS_DEFPUSHBUTTON = 0x00000001u;
inline constexpr std::uint32_t BS_AUTOCHECKBOX = 0x00000003u;
inline constexpr std::uint32_t BS_GROUPBOX = 0x00000007u;
inline constexpr std::uint32_t BS_AUTORADIOBUTTON = 0x00000009u;
inline constexpr std::uint32_t ES_RIGHT = 0x00000002u;
inline constexpr std::uint32_t ES_AUTOHSCROLL = 0x00000080u;
inline constexpr std::uint32_t ES_READONLY = 0x00000800u;
inline constexpr std::uint32_t TBS_HORZ = 0x00000000u;
inline constexpr std::uint32_t TBS_BOTTOM = 0x00000000u;
} // namespace style

enum class ControlClass {
    Static,
    Button,
    Edit,
    Trackbar, // "msctls_trackbar32"
};

struct ControlTemplate {
    ControlClass eClass;
    int nId;                    // IDC_STATIC (-1) for controls that are never addressed
    std::string_view szText;    // empty when the control shows a picture
    int nImage;                 // the bitmap or icon number shown instead of a text, else 0
    int x, y, cx, cy;           // dialog units
    std::uint32_t nStyle;
    std::uint32_t nExStyle;
};

struct DialogTemplate {
    int nId;
    bool bExtended;             // extended template (help ids, 32-bit control ids)
    std::uint32_t nStyle;
    std::uint32_t nExStyle;
    int x, y, cx, cy;           // dialog units; cx x cy is the client area
    std::string_view szCaption;
    int nPointSize;
    std::string_view szFaceName;
    int nWeight;
    bool bItalic;
    int nCharSet;
    std::span<const ControlTemplate> controls; // in creation and tab order
};

[[nodiscard]] const DialogTemplate& MainDialogTemplate();
[[nodiscard]] const DialogTemplate& AboutDialogTemplate();

// The application's own string table; an empty view for a number it does not hold.
[[nodiscard]] std::string_view LoadString(int nId);

// The maker's copyright notice, shown in both dialogs.
[[nodiscard]] std::string_view CopyrightNotice();

} // namespace res
