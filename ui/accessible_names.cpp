/*
 * Holds the spoken names of the main dialog's sliders, readouts and scale buttons, keyed by
 * control id.
 */
#include "ui/accessible_names.h"

#include "res/resource.h"

namespace accessible_names {

// A slider and its readout share one name.
const std::array<ControlName, 10> kMainDialog{{
    {IDC_SLIDER_R, "R (Ohms)"},
    {IDC_SLIDER_L, "L (uH)"},
    {IDC_SLIDER_C, "C (uF)"},
    {IDC_EDIT_R, "R (Ohms)"},
    {IDC_EDIT_L, "L (uH)"},
    {IDC_EDIT_C, "C (uF)"},
    {IDC_EDIT_Z, "Z (Ohms)"},
    {IDC_EDIT_PHASE, "Phase (Degrees)"},
    {IDC_SCALE_X1, "Scale x1"},
    {IDC_SCALE_X10, "Scale x10"},
}};

} // namespace accessible_names
