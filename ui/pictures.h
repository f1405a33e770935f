#pragma once

#include <QIcon>
#include <QImage>

// The pictures built into the program, found by their resource numbers. Each call loads the picture
// anew and the caller owns the result: nothing is cached, so no picture outlives its last holder.
namespace pictures {

// A null image when the program holds no bitmap of that number.
[[nodiscard]] QImage LoadBitmap(int nId);
// A null icon when the program holds no icon of that number.
[[nodiscard]] QIcon LoadIcon(int nId);

} // namespace pictures
