#include "ui/plot_cursor.h"

#include "model/plot_cursor_look.h"
#include "model/plot_geometry.h"
#include "model/plot_reading.h"
#include "ui/device_lines.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

[[nodiscard]] QColor ToQColor(model::CursorColour cr)
{
    return QColor(cr.nRed, cr.nGreen, cr.nBlue);
}

// The plot is black whatever the palette, so the cursor's colours are fixed: a grey that no trace
// or axis line has, and a label on black with a grey border, the angle's line in light grey.
const QColor kCursorColour = ToQColor(model::kCursorLineColour);
const QColor kLabelText = ToQColor(model::kCursorLabelText);
const QColor kLabelBackground = ToQColor(model::kCursorLabelBackground);

// Window pixels between the label's edge and its text, the border included.
constexpr int kLabelPadding = model::kCursorLabelPadding;

// A length in the window's pixels as whole device pixels: rounded for a gap, rounded up for text,
// which must fit.
[[nodiscard]] int DevicePixels(int nPixels, qreal dRatio)
{
    return qRound(nPixels * dRatio);
}

[[nodiscard]] int DevicePixelsToFit(int nPixels, qreal dRatio)
{
    return static_cast<int>(std::ceil(nPixels * dRatio));
}

} // namespace

std::optional<int> CPlotCursor::ColumnAt(const CWaveformPlot& plot, QPointF ptInPlot, qreal dRatio, int nPlotHeight)
{
    if (ptInPlot.y() < 0.0 || ptInPlot.y() >= nPlotHeight || ptInPlot.x() < 0.0)
        return std::nullopt;
    const double dColumn = std::floor(ptInPlot.x() * dRatio);
    if (dColumn >= plot.Width())
        return std::nullopt;
    return static_cast<int>(dColumn);
}

std::vector<CPlotCursor::LabelLine> CPlotCursor::LabelLines(const CWaveformPlot& plot, int nColumn)
{
    std::vector<LabelLine> vLines;
    for (const model::ReadingLine& line : model::ReadingAt(plot, nColumn)) {
        std::optional<QColor> crTrace;
        if (line.pTrace != nullptr) {
            const raster::Colorref cr = plot.TraceColour(line.pTrace->eTrace);
            crTrace = QColor(static_cast<int>(cr & 0xFFu), static_cast<int>((cr >> 8) & 0xFFu),
                              static_cast<int>((cr >> 16) & 0xFFu));
        }
        vLines.push_back({QString::fromStdString(line.szName), QString::fromStdString(line.szReading), crTrace});
    }
    return vLines;
}

bool CPlotCursor::SetColumn(std::optional<int> nColumn)
{
    if (nColumn == m_nColumn)
        return false;
    m_nColumn = nColumn;
    return true;
}

void CPlotCursor::Paint(QPainter& painter, const QRect& rcPlot, qreal dRatio, const CWaveformPlot& plot,
                        const QFont& font) const
{
    // A column left from layers made for another screen waits for the mouse to move again.
    if (!m_nColumn || *m_nColumn >= plot.Composite().Width())
        return;
    painter.save();
    painter.setClipRect(rcPlot);

    // The line and the label lie on whole device pixels, counted from the line's left edge: the
    // line as wide as the axis lines, the label's border as wide, and the gaps scaled and rounded.
    const CDeviceLines lines(painter);
    const int nWeight = lines.Weight();
    const int xLine = lines.X(rcPlot.left() + *m_nColumn / dRatio, 0);
    const int yPlotTop = lines.Y(rcPlot.top(), 0);
    lines.Fill(painter, xLine, yPlotTop, xLine + nWeight, lines.Y(rcPlot.top() + rcPlot.height(), 0), kCursorColour);

    const std::vector<LabelLine> vLines = LabelLines(plot, *m_nColumn);
    // Text without smoothing, as the traces are drawn: every pixel of a line is exactly its colour,
    // never a dimmer blend with the black that would read less well.
    QFont fontLabel(font);
    fontLabel.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrics(fontLabel);
    int nNameWidth = 0;
    int nReadingWidth = 0;
    for (const LabelLine& line : vLines) {
        nNameWidth = std::max(nNameWidth, metrics.horizontalAdvance(line.szName));
        nReadingWidth = std::max(nReadingWidth, metrics.horizontalAdvance(line.szReading));
    }
    const int nTextWidth = nNameWidth + metrics.horizontalAdvance(QStringLiteral("  ")) + nReadingWidth;
    // Lines of text a whole number of device pixels apart, each baseline on a device pixel's edge,
    // so that every line's strokes show their colour in whole pixels.
    const int nLineHeight = DevicePixelsToFit(metrics.height(), dRatio);
    const int nAscent = qRound(metrics.ascent() * dRatio);
    const int nGap = DevicePixels(model::kCursorLabelGap, dRatio);
    const int nPadding = DevicePixels(kLabelPadding, dRatio);
    const int nLabelWidth = DevicePixelsToFit(nTextWidth, dRatio) + 2 * nPadding;
    const int nLabelHeight = static_cast<int>(vLines.size()) * nLineHeight + 2 * nPadding;

    // The rule the page follows too: the label's top kCursorLabelGap below the plot's top; its left
    // edge kCursorLabelGap right of the line while it fits in the plot, else its right edge
    // kCursorLabelGap left of the line. The traces where they cross the line stay in sight.
    int xLabel = xLine + nWeight + nGap;
    if (xLabel + nLabelWidth > lines.X(rcPlot.left() + rcPlot.width(), 0))
        xLabel = std::max(lines.X(rcPlot.left(), 0), xLine - nGap - nLabelWidth);
    const int yLabel = yPlotTop + nGap;
    // Opaque black, which gives every trace's colour at least 4.5:1, in a grey border.
    lines.Fill(painter, xLabel, yLabel, xLabel + nLabelWidth, yLabel + nLabelHeight, kCursorColour);
    lines.Fill(painter, xLabel + nWeight, yLabel + nWeight, xLabel + nLabelWidth - nWeight,
               yLabel + nLabelHeight - nWeight, kLabelBackground);

    // Each line in its trace's colour, the angle's in light grey: the name left, the reading
    // right-aligned.
    // The text's places in device pixels, taken back to the painter's own coordinates.
    const QTransform trWindow = painter.deviceTransform().inverted();
    painter.setFont(fontLabel);
    const int xText = xLabel + nPadding;
    const int xTextRight = xLabel + nLabelWidth - nPadding;
    int yBaseline = yLabel + nPadding + nAscent;
    for (const LabelLine& line : vLines) {
        painter.setPen(line.crTrace.value_or(kLabelText));
        painter.drawText(trWindow.map(QPointF(xText, yBaseline)), line.szName);
        const QPointF ptRight = trWindow.map(QPointF(xTextRight, yBaseline));
        painter.drawText(ptRight - QPointF(metrics.horizontalAdvance(line.szReading), 0), line.szReading);
        yBaseline += nLineHeight;
    }
    painter.restore();
}
