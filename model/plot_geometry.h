#pragma once

// Where the plot lies in its frame, and how many pixels its layers have on a screen.
namespace model {

// The frame's sunken edge and the line inside it; the plot lies within both.
inline constexpr int kFrameEdgeWidth = 2;
inline constexpr int kFrameLineWidth = 1;
inline constexpr int kPlotInset = kFrameEdgeWidth + kFrameLineWidth;

// The engine's layers for a plot of a size in the window's pixels, on a screen with dRatio
// device pixels to a pixel: one layer pixel per device pixel, so that the plot stays sharp, and
// pens the nearest whole number of times as wide (at least once), so that its lines weigh on
// screen what they weigh at a ratio of 1. Halves round up.
struct PlotResolution {
    int nWidth;
    int nHeight;
    int nPenScale;
    friend bool operator==(const PlotResolution&, const PlotResolution&) = default;
};

[[nodiscard]] PlotResolution ResolutionOf(int nWidth, int nHeight, double dRatio);

// Pixels kept clear between the cursor's line and its label, so that the label never hides the
// traces where they cross the line, which are what the label reads.
inline constexpr int kCursorLabelGap = 8;

// The ratio of device pixels to the window's pixels that a printed plot is drawn at: the plot
// printed at its size in the window, a CSS pixel being 1/96 inch, then holds about 288 dots an
// inch, as fine as paper shows, at a cost of nine times the screen's pixels.
inline constexpr int kPrintRatio = 3;

} // namespace model
