#include "ui/plot_cursor.h"

#include "model/plot_cursor_look.h"
#include "model/plot_reading.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace {

[[nodiscard]] QColor ToQColor(model::CursorColour cr)
{
    return QColor(cr.nRed, cr.nGreen, cr.nBlue);
}

const QColor kCursorColour = ToQColor(model::kCursorLineColour);
const QColor kLabelText = ToQColor(model::kCursorLabelText);
const QColor kLabelBackground = ToQColor(model::kCursorLabelBackground);

// Window pixels between the line and the label, and between the label's border and its text.
constexpr int kLabelGap = 4;
constexpr int kLabelPadding = model::kCursorLabelPadding;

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
        std::optional<QColor> crMarker;
        if (line.pTrace != nullptr) {
            const raster::Colorref cr = plot.TraceColour(line.pTrace->eTrace);
            crMarker = QColor(static_cast<int>(cr & 0xFFu), static_cast<int>((cr >> 8) & 0xFFu),
                              static_cast<int>((cr >> 16) & 0xFFu));
        }
        vLines.push_back({QString::fromStdString(line.szName), QString::fromStdString(line.szReading), crMarker});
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

    // As wide as the axis lines, in whole device pixels from the column's left edge.
    const double dLineWidth = std::max(1, qRound(dRatio)) / dRatio;
    const double xLine = rcPlot.left() + *m_nColumn / dRatio;
    painter.fillRect(QRectF(xLine, rcPlot.top(), dLineWidth, rcPlot.height()), kCursorColour);

    const std::vector<LabelLine> vLines = LabelLines(plot, *m_nColumn);
    const QFontMetrics metrics(font);
    const int nMarker = std::max(1, metrics.ascent() - metrics.descent());
    int nNameWidth = 0;
    int nReadingWidth = 0;
    for (const LabelLine& line : vLines) {
        const int nMarkerWidth = line.crMarker ? nMarker + kLabelGap : 0;
        nNameWidth = std::max(nNameWidth, nMarkerWidth + metrics.horizontalAdvance(line.szName));
        nReadingWidth = std::max(nReadingWidth, metrics.horizontalAdvance(line.szReading));
    }
    const int nColumnGap = metrics.horizontalAdvance(QStringLiteral("  "));
    const QSize sizeLabel(nNameWidth + nColumnGap + nReadingWidth + 2 * kLabelPadding,
                          static_cast<int>(vLines.size()) * metrics.height() + 2 * kLabelPadding);

    // Right of the line while it fits, else left of it.
    double xLabel = xLine + dLineWidth + kLabelGap;
    if (xLabel + sizeLabel.width() > rcPlot.left() + rcPlot.width())
        xLabel = std::max<double>(rcPlot.left(), xLine - kLabelGap - sizeLabel.width());
    const QRect rcLabel(QPoint(static_cast<int>(std::floor(xLabel)), rcPlot.top() + kLabelGap), sizeLabel);
    painter.fillRect(rcLabel, kLabelBackground);
    painter.setPen(kCursorColour);
    painter.drawRect(rcLabel.adjusted(0, 0, -1, -1));

    painter.setFont(font);
    int y = rcLabel.top() + kLabelPadding;
    for (const LabelLine& line : vLines) {
        int x = rcLabel.left() + kLabelPadding;
        if (line.crMarker) {
            painter.fillRect(QRect(x, y + metrics.ascent() - nMarker, nMarker, nMarker), *line.crMarker);
            x += nMarker + kLabelGap;
        }
        painter.setPen(kLabelText);
        painter.drawText(QPoint(x, y + metrics.ascent()), line.szName);
        const int xReading = rcLabel.right() + 1 - kLabelPadding - metrics.horizontalAdvance(line.szReading);
        painter.drawText(QPoint(xReading, y + metrics.ascent()), line.szReading);
        y += metrics.height();
    }
    painter.restore();
}
