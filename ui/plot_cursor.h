#pragma once

#include "engine/waveform_plot.h"

#include <QColor>
#include <QPointF>
#include <QString>

#include <optional>
#include <vector>

class QFont;
class QPainter;
class QRect;

// The cursor that reads values off the plot: a thin vertical line at one column of the engine's
// layers, and beside it a label with the source's angle and the time at that column and the value
// of each visible waveform there, each waveform's line in its colour.
//
// It keeps only the column; everything it shows is read from the engine's value functions when it
// is painted, so it follows every change of the circuit. The window paints it over the composite;
// it never draws into the engine's layers or its composite, and it does not follow the mouse itself.
class CPlotCursor {
public:
    struct LabelLine {
        // "90.0°" or "V(R)", left in the label, then "1.6 µs" or "0.7 V", right-aligned.
        QString szName;
        QString szReading;
        // The trace's colour, in which its line is written; none for the angle's line.
        std::optional<QColor> crTrace;
    };

    // The layer column under ptInPlot, a point relative to the plot rectangle's top-left corner in
    // the window's pixels on a screen of dRatio device pixels to a pixel; none outside the plot.
    [[nodiscard]] static std::optional<int> ColumnAt(const CWaveformPlot& plot, QPointF ptInPlot, qreal dRatio,
                                                     int nPlotHeight);
    // The reading at the column (model::ReadingAt), each value's line with its trace's colour.
    [[nodiscard]] static std::vector<LabelLine> LabelLines(const CWaveformPlot& plot, int nColumn);

    // True when the column changed.
    bool SetColumn(std::optional<int> nColumn);
    [[nodiscard]] std::optional<int> Column() const { return m_nColumn; }

    // Draws the line and the label within rcPlot, the rectangle where the composite shows; nothing
    // while there is no column. The label keeps model::kCursorLabelGap clear beside the line and
    // above itself (see Paint).
    void Paint(QPainter& painter, const QRect& rcPlot, qreal dRatio, const CWaveformPlot& plot, const QFont& font) const;

private:
    std::optional<int> m_nColumn;
};
