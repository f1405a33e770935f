#pragma once

#include "raster/pen.h"
#include "raster/rect.h"
#include "raster/surface.h"

namespace raster {

// Sets every pixel of `rect` that lies on the surface to black. Nothing happens off the surface or
// on an empty surface.
void FillBlack(CSurface& surface, const Rect& rect);

// Draws the line from (x0, y0) to (x1, y1), the end point itself excluded, so that the segments of
// a polyline meet without drawing a joint twice. A line whose two points are equal draws nothing.
//
// Pixel contract:
// - The line steps one pixel at a time along its major axis, x when |x1 - x0| >= |y1 - y0|, else y.
//   At step k (0 .. steps - 1) the minor offset is floor((2 k d + D) / (2 D)), D the major and d the
//   minor distance: the nearest pixel to the ideal line, halves taken away from the start point.
// - A pen 1 pixel wide sets the line alone. A pen n pixels wide adds to each pixel of that line:
//   - with Nib::Beside, the n - 1 pixels beside it across the line: those below it
//     (y + 1 .. y + n - 1) on an x-major line, those to its right (x + 1 .. x + n - 1) on a y-major
//     line; so a 2-pixel pen adds the pixel below or to the right. The line keeps n pixels across
//     its major axis, which at a joint of a steep and a shallow segment leaves a spur or a notch.
//   - with Nib::Square, the n x n square of which it is the top-left corner
//     (x .. x + n - 1, y .. y + n - 1): the line swept by a square pen, as even at every slope and
//     joint as its 1-pixel line. Its pixels reach n - 1 past the end point along the line, so a
//     horizontal or vertical line sets what Nib::Beside sets only where it runs off the surface.
// - A segment one column long, as a plotted function's polyline is made of, thus follows the
//   column rule of raster/column_cover.h, which says which rows fall in which column.
// - Coordinates may be any int, however far off the surface. The line is clipped, never clamped:
//   it sets exactly the pixels on the surface that the same line would set on a surface large
//   enough to hold it, and nothing along an edge. The work is bounded by the surface's size, not
//   by the line's length or the pen's width, and no intermediate value overflows.
void DrawLine(CSurface& surface, const Pen& pen, int x0, int y0, int x1, int y1);

// The current point of a polyline, as a drawing context keeps it: MoveTo sets it, LineTo draws
// from it with DrawLine's contract and makes the end point current. It borrows the surface and
// the pen and must not outlive them.
class CLinePainter {
public:
    CLinePainter(CSurface& surface, const Pen& pen) : m_surface(surface), m_pen(pen) {}

    void MoveTo(int x, int y)
    {
        m_nX = x;
        m_nY = y;
    }

    void LineTo(int x, int y)
    {
        DrawLine(m_surface, m_pen, m_nX, m_nY, x, y);
        MoveTo(x, y);
    }

private:
    CSurface& m_surface;
    const Pen& m_pen;
    int m_nX = 0;
    int m_nY = 0;
};

} // namespace raster
