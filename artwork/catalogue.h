#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "artwork/icon_image.h"
#include "artwork/indexed_image.h"
#include "artwork/palettes.h"
#include "artwork/pictures.h"
#include "res/resource.h"

// The program's pictures by their resource numbers: the one list of them, with how each is stored
// as a bitmap and how it is drawn at any scale. The window draws them from here at its screen's
// resolution, the build exports them into files, and the page can draw them from here as well.
// It draws; it neither loads nor keeps anything.
namespace artwork {

enum class Art {
    Schematic,
    Swatch,
    Logo,
};

struct Bitmap {
    int nNumber;
    Art eArt;
    // The swatch's fill (standard palette); unused for the others.
    std::uint8_t nFill;
    // Bits per pixel of the bitmap as stored: 4 or 8.
    int nBitsPerPixel;
    std::span<const Rgb> palette;
    // The palette index that shows what lies beneath instead of itself, or none (-1).
    int nKey;
};

inline constexpr std::array<Bitmap, 7> kBitmaps{{
    {IDB_SCHEMATIC, Art::Schematic, 0, 4, kStandardPalette, -1},
    {IDB_SWATCH_GREEN, Art::Swatch, std16::kGreen, 4, kStandardPalette, -1},
    {IDB_SWATCH_WHITE, Art::Swatch, std16::kWhite, 4, kStandardPalette, -1},
    {IDB_SWATCH_CYAN, Art::Swatch, std16::kCyan, 4, kStandardPalette, -1},
    {IDB_SWATCH_YELLOW, Art::Swatch, std16::kYellow, 4, kStandardPalette, -1},
    {IDB_SWATCH_RED, Art::Swatch, std16::kRed, 4, kStandardPalette, -1},
    {IDB_LOGO, Art::Logo, 0, 8, kLogoPalette, kLogoKey},
}};

// The bitmap of that number; null for a number that is not a bitmap's.
[[nodiscard]] const Bitmap* FindBitmap(int nNumber);

// The bitmap's size in its own pixels, at a scale of 1.
[[nodiscard]] Size SizeOf(const Bitmap& bitmap);

// The bitmap drawn with dScale (1 or more) device pixels to each of its own pixels: at 1 exactly
// the stored bitmap; at others ScaledSide of each side, a swatch's border LineWeight(dScale) wide.
[[nodiscard]] IndexedImage Draw(const Bitmap& bitmap, double dScale);
// A swatch drawn to fill nWidth x nHeight device pixels, its border as heavy as a line at dScale:
// a swatch static fills its own rectangle, whose device size a fractional ratio may round either
// way.
[[nodiscard]] IndexedImage DrawFilling(const Bitmap& swatch, int nWidth, int nHeight, double dScale);

// The application icon: its number, and the sides of the images that its icon file holds, in the
// file's order. It is drawn at any side of 16 or more by DrawScopeIcon; the window offers these two
// and draws others when asked for them.
inline constexpr int kIconNumber = IDR_MAINFRAME;
inline constexpr std::array<int, 2> kIconSides{32, 16};
// The sides at which the page shows the icon: in its caption and as its tab's icon; then those at
// which a browser shows the installed page (in its menus and on its splash screen), and the side of
// the maskable icon (DrawMaskableIcon) that it may cut to a shape of its own.
inline constexpr std::array<int, 2> kPageIconSides{16, 32};
inline constexpr std::array<int, 2> kInstalledIconSides{192, 512};
inline constexpr int kMaskableIconSide = 512;

// The name of the icon's PNG file at nSide, the maskable one or the plain one: icon_<number>_<side>.png
// or icon_<number>_maskable_<side>.png.
[[nodiscard]] std::string IconFileName(int nSide, bool bMaskable = false);

} // namespace artwork
