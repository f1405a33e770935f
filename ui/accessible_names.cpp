#include "ui/accessible_names.h"

#include "res/resource.h"
#include "ui/qt_text.h"

#include <algorithm>

namespace accessible_names {

namespace {

struct SwatchTrace {
    int nSwatchId;
    std::string_view szTrace;
};

constexpr std::array<SwatchTrace, 5> kSwatchTraces{{
    {IDC_SWATCH_VIN, "V (in)"},
    {IDC_SWATCH_IIN, "I (in)"},
    {IDC_SWATCH_VR, "V(R)"},
    {IDC_SWATCH_VL, "V(L)"},
    {IDC_SWATCH_VC, "V(C)"},
}};

struct PictureColour {
    int nBitmapId;
    std::string_view szColour;
};

constexpr std::array<PictureColour, 5> kSwatchColours{{
    {IDB_SWATCH_WHITE, "white"},
    {IDB_SWATCH_RED, "red"},
    {IDB_SWATCH_GREEN, "green"},
    {IDB_SWATCH_YELLOW, "yellow"},
    {IDB_SWATCH_CYAN, "cyan"},
}};

} // namespace

const std::array<ControlName, 13> kMainDialog{{
    {IDC_SLIDER_R, "R (Ohms)"},
    {IDC_SLIDER_L, "L (uH)"},
    {IDC_SLIDER_C, "C (uF)"},
    {IDC_EDIT_R, "R (Ohms)"},
    {IDC_EDIT_L, "L (uH)"},
    {IDC_EDIT_C, "C (uF)"},
    {IDC_EDIT_Z, "Z (Ohms)"},
    {IDC_EDIT_PHASE, "Phase (Degrees)"},
    {IDC_SHOW_VIN, "V (in)"},
    {IDC_SHOW_IIN, "I (in)"},
    {IDC_SHOW_VR, "V(R)"},
    {IDC_SHOW_VL, "V(L)"},
    {IDC_SHOW_VC, "V(C)"},
}};

QString SwatchName(int nSwatchId, int nBitmapId)
{
    const auto itTrace = std::find_if(kSwatchTraces.begin(), kSwatchTraces.end(),
                                      [nSwatchId](const SwatchTrace& swatch) { return swatch.nSwatchId == nSwatchId; });
    const auto itColour = std::find_if(kSwatchColours.begin(), kSwatchColours.end(),
                                       [nBitmapId](const PictureColour& colour) { return colour.nBitmapId == nBitmapId; });
    if (itTrace == kSwatchTraces.end() || itColour == kSwatchColours.end())
        return {};
    return ToQString(itTrace->szTrace) + QStringLiteral(" colour: ") + ToQString(itColour->szColour);
}

} // namespace accessible_names
