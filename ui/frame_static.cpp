#include "ui/frame_static.h"

#include "model/plot_geometry.h"
#include "ui/device_lines.h"

#include <QPainter>
#include <QPalette>

#include <array>

namespace {

// Where a strip's edge lies across a frame: so many lines in from the frame's near edge (left or
// top) or from its far edge (right or bottom). Lines are filled strips of whole device pixels laid
// from the frame's edges (CDeviceLines), so that every side's lines are as heavy as the other
// sides' at any device pixel ratio.
struct Edge {
    bool bFar;
    int nLines;
};

constexpr Edge Near(int nLines)
{
    return {false, nLines};
}

constexpr Edge Far(int nLines)
{
    return {true, nLines};
}

// One line of a frame: the device pixels from its left edge to its right edge and from its top
// edge to its bottom edge, each counted from one of the frame's edges.
struct Strip {
    Edge left;
    Edge top;
    Edge right;
    Edge bottom;
};

void FillStrip(QPainter& painter, const CDeviceLines& lines, const QRect& rc, const Strip& strip, const QColor& cr)
{
    const auto column = [&](Edge edge) {
        return edge.bFar ? lines.X(rc.x() + rc.width(), -edge.nLines) : lines.X(rc.x(), edge.nLines);
    };
    const auto row = [&](Edge edge) {
        return edge.bFar ? lines.Y(rc.y() + rc.height(), -edge.nLines) : lines.Y(rc.y(), edge.nLines);
    };
    lines.Fill(painter, column(strip.left), row(strip.top), column(strip.right), row(strip.bottom), cr);
}

// The sunken edge of a client area, two lines: dark and shadow above and left, light and midlight
// below and right, each later line drawn over the corners of the earlier ones.
void DrawSunkenEdge(QPainter& painter, const CDeviceLines& lines, const QRect& rc, const QPalette& palette)
{
    struct EdgeLine {
        Strip strip;
        QPalette::ColorRole eRole;
    };
    constexpr std::array<EdgeLine, 8> kLines{{
        {{Near(0), Near(0), Near(1), Far(1)}, QPalette::Dark},
        {{Near(0), Near(0), Far(1), Near(1)}, QPalette::Dark},
        {{Near(0), Far(1), Far(0), Far(0)}, QPalette::Light},
        {{Far(1), Near(0), Far(0), Far(0)}, QPalette::Light},
        {{Near(1), Near(1), Near(2), Far(2)}, QPalette::Shadow},
        {{Near(1), Near(1), Far(2), Near(2)}, QPalette::Shadow},
        {{Near(1), Far(2), Far(1), Far(1)}, QPalette::Midlight},
        {{Far(2), Near(1), Far(1), Far(1)}, QPalette::Midlight},
    }};
    for (const EdgeLine& line : kLines)
        FillStrip(painter, lines, rc, line.strip, palette.color(line.eRole));
}

// The frame's line, nInset lines inside rc.
void DrawFrameLine(QPainter& painter, const CDeviceLines& lines, const QRect& rc, int nInset, const QColor& cr)
{
    const int n = nInset;
    const int m = nInset + model::kFrameLineWidth;
    const std::array<Strip, 4> sides{{
        {Near(n), Near(n), Far(n), Near(m)},
        {Near(n), Far(m), Far(n), Far(n)},
        {Near(n), Near(n), Near(m), Far(n)},
        {Far(m), Near(n), Far(n), Far(n)},
    }};
    for (const Strip& side : sides)
        FillStrip(painter, lines, rc, side, cr);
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
    const CDeviceLines lines(painter);
    if (m_bClientEdge)
        DrawSunkenEdge(painter, lines, rect(), palette());
    DrawFrameLine(painter, lines, rect(), m_bClientEdge ? model::kFrameEdgeWidth : 0,
                  m_eLine == Line::Black ? palette().color(QPalette::WindowText) : palette().color(QPalette::Base));
}
