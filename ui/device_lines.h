#pragma once

#include <QColor>
#include <QTransform>

class QPainter;

// The one rule by which the window's thin lines (frames, tick marks) meet the device's pixels at any
// device pixel ratio: a line one pixel of the window thick is Weight() device pixels thick, its
// ratio rounded and at least 1, wherever it lies; a run of lines side by side is laid line by line
// from the device pixel edge nearest the window's edge it starts at. So every line of a shape is as
// heavy as every other at 1.25, 1.5 or 1.75, where scaling each pixel's edges on its own would give
// some lines one device pixel and some two; at whole ratios it covers exactly the pixels that
// scaling covers.
//
// It serves a painter whose transformation only scales by the ratio and moves, as a widget's does;
// it does not draw a pen's strokes or anything that slants.
class CDeviceLines {
public:
    explicit CDeviceLines(const QPainter& painter);

    [[nodiscard]] int Weight() const { return m_nWeight; }
    // The device column edge nLines lines right of the window's position x (left for nLines < 0): x's
    // device position rounded to the nearest device pixel edge, then whole lines on.
    [[nodiscard]] int X(qreal x, int nLines) const;
    // The same for the device row edge nLines lines below the window's position y.
    [[nodiscard]] int Y(qreal y, int nLines) const;
    // Fills the device pixels from column x1 and row y1 up to, not including, column x2 and row y2.
    void Fill(QPainter& painter, int x1, int y1, int x2, int y2, const QColor& cr) const;

private:
    QTransform m_trDevice;
    int m_nWeight;
};
