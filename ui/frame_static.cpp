#include "ui/frame_static.h"

#include <QPainter>
#include <QPalette>
#include <qdrawutil.h>

namespace {

constexpr int kClientEdgeWidth = 2;

} // namespace

CFrameStatic::CFrameStatic(Line eLine, bool bClientEdge, QWidget* pParent)
    : QWidget(pParent), m_eLine(eLine), m_bClientEdge(bClientEdge)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void CFrameStatic::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect rcLine = rect();
    if (m_bClientEdge) {
        // The sunken edge of a client area: shadow and dark shadow above and left, light and
        // highlight below and right.
        qDrawWinPanel(&painter, rect(), palette(), true);
        rcLine.adjust(kClientEdgeWidth, kClientEdgeWidth, -kClientEdgeWidth, -kClientEdgeWidth);
    }
    const QColor crLine = m_eLine == Line::Black ? palette().color(QPalette::WindowText) : palette().color(QPalette::Base);
    painter.setPen(crLine);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rcLine.adjusted(0, 0, -1, -1));
}
