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

void Paint(QPainter& painter, const QRect& rcControl, qreal dRatio, const QColor& cr)
{
    // The control's device pixels, each edge rounded as the painter rounds the control's own clip.
    const QRect rcDevice(qRound(rcControl.x() * dRatio), qRound(rcControl.y() * dRatio),
                         qRound(rcControl.width() * dRatio), qRound(rcControl.height() * dRatio));
    const int nGap = DevicePixels(kGap, dRatio);
    const int nWidth = DevicePixels(kWidth, dRatio);
    const QRect rcOuter = rcDevice.adjusted(-nGap - nWidth, -nGap - nWidth, nGap + nWidth, nGap + nWidth);

    painter.save();
    // Whole device pixels: the painter's own scale undone.
    painter.setWorldTransform(QTransform::fromScale(1.0 / dRatio, 1.0 / dRatio));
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
