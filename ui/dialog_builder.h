#pragma once

#include "res/dialog_template.h"
#include "res/dialog_units.h"

#include <cstdint>
#include <vector>

class QWidget;

// Makes the controls of a dialog template as Qt widgets. It places and styles them; it does not
// route their notifications (CTemplateDialog does) and knows nothing of any particular dialog.
namespace dialog_builder {

struct BuiltControl {
    int nId;
    std::uint32_t nStyle;
    QWidget* pWidget;
};

// Makes every control of `dialog` as a child of pParent, in template order, so that a later control
// lies on top of an earlier one, each at its rectangle converted to pixels with `base`:
// - Static: a text label (left-aligned; wrapped when its rectangle holds more than one line, else
//   widened to the right to fit its text), a picture (CPictureStatic: a bitmap or an icon, drawn
//   for the screen), or a frame (CFrameStatic, with the sunken edge of
//   WS_EX_CLIENTEDGE). Statics take no input: clicks go to what lies beneath.
// - Button: push button (BS_DEFPUSHBUTTON the dialog's default), automatic check box (its box
//   no larger than the control), automatic radio button, group box (no input).
// - Edit: a line edit, read-only with ES_READONLY, right-aligned with ES_RIGHT, framed with
//   WS_BORDER.
// - Trackbar: a CTickSlider with no ticks.
// A control without WS_VISIBLE is hidden for good. Controls with WS_TABSTOP take the focus by tab
// in template order; other buttons, edits and sliders by click (or as the dialog moves it). Tab
// from any control goes on to the next tab stop after it in template order. A control with
// WS_GROUP starts a group, and the automatic radio buttons of one group exclude each other only.
[[nodiscard]] std::vector<BuiltControl> BuildControls(QWidget& parent, const res::DialogTemplate& dialog,
                                                      res::BaseUnits base);

} // namespace dialog_builder
