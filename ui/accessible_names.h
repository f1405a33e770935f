#pragma once

#include <array>
#include <string_view>

// What a screen reader says on the desktop for each control of the main dialog that takes input or
// shows a value, where the control's own text would not tell a listener what it is: the sliders
// and readouts carry their quantity and unit, the scale buttons their scale. The visibility boxes
// and the swatches take their trace's names from the model (model/traces.h). Controls whose text
// says it all (the source buttons, About, Close) keep their text as their name.
namespace accessible_names {

struct ControlName {
    int nId;
    std::string_view szName;
};

// Sliders, readouts and scale buttons.
extern const std::array<ControlName, 10> kMainDialog;

} // namespace accessible_names
