#include "ui/focus_ring.h"

#include <QPainter>
#include <QTransform>

namespace focus_ring {

namespace {

constexpr int kGap = 1;
constexpr int kWidth = 2;

// Lengths in the window's pixels, in whole device pixels.
[[nodiscard]] int DevicePixels(int nLength, qreal dRatio)
{
    return qMax(nLength, qRound(nLength * dRatio));
}

} // namespace

QRect Bounds(const QRect& rcControl)
{
    // A device pixel of slack each way for the rounding at fractional ratios.
    constexpr int kReach = kGap + kWidth + 1;
    return rcControl.adjusted(-kReach, -kReach, kReach, kReach);
}

void Paint(QPainter& painter, const QRect& rcControl, QPoint ptWidget, qreal dRatio, const QColor& cr)
{
    // The control's device pixels: each edge rounded to the nearest device pixel edge, as Qt clips
    // the control's own painting.
    const QRect rcDevice(QPoint(qRound(rcControl.x() * dRatio), qRound(rcControl.y() * dRatio)),
                         QPoint(qRound((rcControl.x() + rcControl.width()) * dRatio) - 1,
                                qRound((rcControl.y() + rcControl.height()) * dRatio) - 1));
    const int nGap = DevicePixels(kGap, dRatio);
    const int nWidth = DevicePixels(kWidth, dRatio);
    const QRect rcOuter = rcDevice.adjusted(-nGap - nWidth, -nGap - nWidth, nGap + nWidth, nGap + nWidth);

    painter.save();
    // Whole device pixels of the window: the painter's own scale and the widget's offset undone.
    painter.setWorldTransform(
        QTransform::fromScale(1.0 / dRatio, 1.0 / dRatio).translate(-ptWidget.x() * dRatio, -ptWidget.y() * dRatio));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const int x = rcOuter.x();
    const int y = rcOuter.y();
    const int w = rcOuter.width();
    const int h = rcOuter.height();
    painter.fillRect(x, y, w, nWidth, cr);
    painter.fillRect(x, y + h - nWidth, w, nWidth, cr);
    painter.fillRect(x, y + nWidth, nWidth, h - 2 * nWidth, cr);
    painter.fillRect(x + w - nWidth, y + nWidth, nWidth, h - 2 * nWidth, cr);
    painter.restore();
}

} // namespace focus_ring
