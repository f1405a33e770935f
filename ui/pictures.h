#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QSize>

// The pictures built into the program, found by their resource numbers. Each Load call loads the
// picture anew and the caller owns the result: nothing loaded is cached, so no picture outlives its
// last holder. The Draw calls draw the same pictures for screens of other device pixel ratios.
namespace pictures {

// A null image when the program holds no bitmap of that number.
[[nodiscard]] QImage LoadBitmap(int nId);
// The size of a bitmap, read from its header alone; an empty size when there is no such bitmap.
[[nodiscard]] QSize BitmapSize(int nId);
// A null icon when the program holds no icon of that number. The application icon holds its
// images drawn for the common device pixel ratios as well (DrawIconImage). A pixmap that Qt makes
// of the icon stays in its pixmap cache, under the icon's key, after the icon has gone: take a
// picture that is shown once and let go from LoadIconImage instead.
[[nodiscard]] QIcon LoadIcon(int nId);
// The first image of nSize x nSize pixels in the icon of that number; a null image when there is
// no such icon or it holds no image of that size.
[[nodiscard]] QImage LoadIconImage(int nId, int nSize);

// The bitmap of that number drawn with dScale device pixels to each of its pixels: at a scale of 1
// the bitmap itself, at others the same picture drawn afresh at the finer resolution with lines of
// whole device pixels, never the bitmap enlarged. The caller marks it with the device pixel ratio
// it is shown at. A null image for a number that holds no bitmap, or a scale below 1.
[[nodiscard]] QImage DrawBitmap(int nId, qreal dScale);
// A swatch bitmap drawn to fill sizeDevice device pixels, its border as heavy as a line at dScale:
// at the bitmap's own size and a scale of 1, the bitmap itself. A null image for a number that is
// not a swatch's.
[[nodiscard]] QImage DrawSwatch(int nId, QSize sizeDevice, qreal dScale);
// The icon's picture drawn at nSide x nSide pixels (16 or more), transparent outside its bezel.
[[nodiscard]] QImage DrawIconImage(int nSide);
// Line art of black lines on white, as the schematic, with the lines in crInk and the white
// ground transparent, so that whatever lies beneath shows through.
[[nodiscard]] QImage InkOnClearGround(const QImage& lineArt, const QColor& crInk);

} // namespace pictures
