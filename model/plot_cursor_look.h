#pragma once

// How the cursor that reads the plot looks, in the window and in the page alike. The plot is black
// whatever the palette, so its colours are fixed: a grey that no trace or axis line has for the line
// and the label's border, light text on black in the label. The label's place beside the line is
// model::kCursorLabelGap (plot_geometry.h); each trace's line of the label is in the trace's colour.
namespace model {

struct CursorColour {
    int nRed;
    int nGreen;
    int nBlue;
};

inline constexpr CursorColour kCursorLineColour{160, 160, 160};
inline constexpr CursorColour kCursorLabelText{224, 224, 224};
inline constexpr CursorColour kCursorLabelBackground{0, 0, 0};
// Pixels between the label's border and its text.
inline constexpr int kCursorLabelPadding = 3;

} // namespace model
