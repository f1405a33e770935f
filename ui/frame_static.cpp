#include "ui/frame_static.h"

#include <QPainter>
#include <QPalette>

namespace {

constexpr int kClientEdgeWidth = 2;

// Lines are filled strips of whole pixels rather than a pen's strokes: a strip covers exactly its
// own pixels at any whole device pixel ratio, where a stroke is centred on the pixel edge and would
// cover half of each neighbour instead.

// The sunken edge of a client area, two lines: shadow and dark shadow above and left, light and
// midlight below and right, each later line drawn over the corners of the earlier ones.
void DrawSunkenEdge(QPainter& painter, const QRect& rc, const QPalette& palette)
{
    const int x = rc.x();
    const int y = rc.y();
    const int w = rc.width();
    const int h = rc.height();
    const QColor crOuterTopLeft = palette.color(QPalette::Dark);
    const QColor crOuterBottomRight = palette.color(QPalette::Light);
    const QColor crInnerTopLeft = palette.color(QPalette::Shadow);
    const QColor crInnerBottomRight = palette.color(QPalette::Midlight);
    painter.fillRect(x, y, 1, h - 1, crOuterTopLeft);
    painter.fillRect(x, y, w - 1, 1, crOuterTopLeft);
    painter.fillRect(x, y + h - 1, w, 1, crOuterBottomRight);
    painter.fillRect(x + w - 1, y, 1, h, crOuterBottomRight);
    painter.fillRect(x + 1, y + 1, 1, h - 3, crInnerTopLeft);
    painter.fillRect(x + 1, y + 1, w - 3, 1, crInnerTopLeft);
    painter.fillRect(x + 1, y + h - 2, w - 2, 1, crInnerBottomRight);
    painter.fillRect(x + w - 2, y + 1, 1, h - 2, crInnerBottomRight);
}

// A 1-pixel line just inside rc.
void DrawFrameLine(QPainter& painter, const QRect& rc, const QColor& cr)
{
    painter.fillRect(rc.x(), rc.y(), rc.width(), 1, cr);
    painter.fillRect(rc.x(), rc.y() + rc.height() - 1, rc.width(), 1, cr);
    painter.fillRect(rc.x(), rc.y(), 1, rc.height(), cr);
    painter.fillRect(rc.x() + rc.width() - 1, rc.y(), 1, rc.height(), cr);
}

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
        DrawSunkenEdge(painter, rect(), palette());
        rcLine.adjust(kClientEdgeWidth, kClientEdgeWidth, -kClientEdgeWidth, -kClientEdgeWidth);
    }
    DrawFrameLine(painter, rcLine,
                  m_eLine == Line::Black ? palette().color(QPalette::WindowText) : palette().color(QPalette::Base));
}
