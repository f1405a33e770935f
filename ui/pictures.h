#pragma once

#include <QIcon>
#include <QImage>
#include <QSize>

// The pictures built into the program, found by their resource numbers. Each call loads the picture
// anew and the caller owns the result: nothing is cached, so no picture outlives its last holder.
namespace pictures {

// A null image when the program holds no bitmap of that number.
[[nodiscard]] QImage LoadBitmap(int nId);
// The size of a bitmap, read from its header alone; an empty size when there is no such bitmap.
[[nodiscard]] QSize BitmapSize(int nId);
// A null icon when the program holds no icon of that number. A pixmap that Qt makes of the icon
// stays in its pixmap cache, under the icon's key, after the icon has gone: take a picture that is
// shown once and let go from LoadIconImage instead.
[[nodiscard]] QIcon LoadIcon(int nId);
// The first image of nSize x nSize pixels in the icon of that number; a null image when there is
// no such icon or it holds no image of that size.
[[nodiscard]] QImage LoadIconImage(int nId, int nSize);

// A picture made for a screen with dRatio device pixels to each of the window's pixels: enlarged by
// repeating pixels, never blending them, and marked with that ratio, so that it shows at its own
// size with every device pixel one of the picture's. At a ratio of 1, or for a null image, the
// image comes back as it is. `image` must be marked with the ratio 1.
[[nodiscard]] QImage ForDeviceRatio(const QImage& image, qreal dRatio);

} // namespace pictures
