#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QSize>

// The program's pictures for Qt, drawn by artwork/ at the resolution of the screen that shows
// them, and found by their resource numbers. One cache keeps every picture drawn, for every scale
// the program meets: the window asks for its pictures when it comes to a screen (or its palette
// changes) and its paint only reads what it got. The cache is small (a few pictures for each
// ratio) and lives as long as the program.
//
// dScale is the device pixels to each pixel of a picture as its bitmap holds it: at 1 the bitmap's
// own pixels, at others the same picture drawn afresh at the finer resolution, never enlarged. The
// caller marks an image with the device pixel ratio it is shown at.
namespace pictures {

// The size of a bitmap in its own pixels; an empty size for a number that holds no bitmap.
[[nodiscard]] QSize BitmapSize(int nId);
// The bitmap of that number in its palette's indices; a null image for a number that holds no
// bitmap, or a scale below 1.
[[nodiscard]] QImage DrawBitmap(int nId, qreal dScale);
// A swatch bitmap drawn to fill sizeDevice device pixels, its border as heavy as a line at dScale;
// at the bitmap's own size and a scale of 1, the bitmap itself. A null image for a number that is
// not a swatch's.
[[nodiscard]] QImage DrawSwatch(int nId, QSize sizeDevice, qreal dScale);
// A bitmap for the window's face: the key colour of a bitmap that has one clear, so that the face
// shows through; line art (black on white, as the schematic) in crInk on a clear ground, so that
// it stands out from the face as text does. A null image as DrawBitmap's.
[[nodiscard]] QImage DrawForFace(int nId, qreal dScale, const QColor& crInk);
// The application icon's picture at nSide x nSide pixels (16 or more), transparent outside its
// bezel; a null image for smaller sides.
[[nodiscard]] QImage DrawIconImage(int nSide);
// The icon of that number (a null icon for a number that holds none): it offers the sizes of the
// program's icon, 32 x 32 and 16 x 16, and draws whatever size is asked of it when it is asked.
[[nodiscard]] QIcon LoadIcon(int nId);

} // namespace pictures
