/*
 * Looks up the program's bitmaps by resource number in kBitmaps and sends each, by its Art kind,
 * to its size constant and its drawing function. Swatches are drawn through DrawFilling, which the
 * catalogue's own scaling and a caller's arbitrary device size both share.
 */
#include "artwork/catalogue.h"

#include "artwork/line_art.h"
#include "artwork/pictures.h"

#include <algorithm>

namespace artwork {

const Bitmap* FindBitmap(int nNumber)
{
    const auto it = std::find_if(kBitmaps.begin(), kBitmaps.end(),
                                 [nNumber](const Bitmap& bitmap) { return bitmap.nNumber == nNumber; });
    return it != kBitmaps.end() ? &*it : nullptr;
}

Size SizeOf(const Bitmap& bitmap)
{
    switch (bitmap.eArt) {
    case Art::Schematic:
        return kSchematicSize;
    case Art::Swatch:
        return kSwatchSize;
    case Art::Logo:
        return kLogoSize;
    }
    return {0, 0};
}

IndexedImage Draw(const Bitmap& bitmap, double dScale)
{
    switch (bitmap.eArt) {
    case Art::Schematic:
        return DrawSchematic(dScale);
    case Art::Swatch:
        // Both sides are the 26-pixel side scaled, and DrawFilling takes the border from dScale:
        // at 1.5 each side is floor(39.5) = 39 and the border LineWeight(1.5) = 2.
        return DrawFilling(bitmap, ScaledSide(kSwatchSide, dScale), ScaledSide(kSwatchSide, dScale), dScale);
    case Art::Logo:
        return DrawLogo(dScale);
    }
    return IndexedImage(0, 0, 0);
}

IndexedImage DrawFilling(const Bitmap& swatch, int nWidth, int nHeight, double dScale)
{
    return DrawSwatch(swatch.nFill, nWidth, nHeight, LineWeight(dScale));
}

std::string IconFileName(int nSide, bool bMaskable)
{
    return "icon_" + std::to_string(kIconNumber) + (bMaskable ? "_maskable_" : "_") + std::to_string(nSide) + ".png";
}

} // namespace artwork
