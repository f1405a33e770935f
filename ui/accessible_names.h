#pragma once

#include <QString>

#include <array>
#include <string_view>

// What a screen reader says for each control of the main dialog that takes input or shows a value,
// where the control's own text would not tell a listener what it is: the sliders and readouts
// carry their quantity and unit, the visibility boxes (whose text is empty) their trace, and the
// swatches the legend they show. Controls whose text says it all (the source and scale buttons,
// which their group box labels, About, Close) keep their text as their name.
namespace accessible_names {

struct ControlName {
    int nId;
    std::string_view szName;
};

// Sliders, readouts and visibility boxes.
extern const std::array<ControlName, 13> kMainDialog;

// "V (in) colour: white": the swatch beside a trace, named after the trace and the colour of the
// picture it shows. Empty for an id that is no swatch or a picture that is no swatch picture.
[[nodiscard]] QString SwatchName(int nSwatchId, int nBitmapId);

} // namespace accessible_names
