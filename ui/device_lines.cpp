#include "ui/device_lines.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>

CDeviceLines::CDeviceLines(const QPainter& painter)
    : m_trDevice(painter.deviceTransform()), m_nWeight(std::max(1, qRound(m_trDevice.m11())))
{
}

int CDeviceLines::X(qreal x, int nLines) const
{
    return qRound(m_trDevice.map(QPointF(x, 0)).x()) + nLines * m_nWeight;
}

int CDeviceLines::Y(qreal y, int nLines) const
{
    return qRound(m_trDevice.map(QPointF(0, y)).y()) + nLines * m_nWeight;
}

void CDeviceLines::Fill(QPainter& painter, int x1, int y1, int x2, int y2, const QColor& cr) const
{
    if (x2 <= x1 || y2 <= y1)
        return;
    // A line outside the region being painted would be clipped away whole; a repaint of the plot
    // alone reaches the frame around it, and would otherwise fill every line of it for nothing.
    // The system clip is in device pixels, as the rectangle is.
    if (const QPaintEngine* pEngine = painter.paintEngine()) {
        const QRegion rgnClip = pEngine->systemClip();
        if (!rgnClip.isEmpty() && !rgnClip.intersects(QRect(x1, y1, x2 - x1, y2 - y1)))
            return;
    }
    // Drawn in device pixels: the painter's transformation undone, so that the rectangle's corners
    // land on the device pixel edges given.
    painter.save();
    painter.setWorldTransform(m_trDevice.inverted(), true);
    painter.fillRect(QRectF(x1, y1, x2 - x1, y2 - y1), cr);
    painter.restore();
}
