/*
 * Draws legend swatches as a black border round a fill, and finds each swatch bitmap's fill by its
 * resource number.
 */
#include "tools/palettes.h"
#include "tools/pictures.h"

#include <algorithm>

namespace picgen {

IndexedImage DrawSwatch(std::uint8_t nFill, int nWidth, int nHeight, int nBorder)
{
    IndexedImage image(nWidth, nHeight, std16::kBlack);
    // Example: a 26 x 26 swatch with a 1-pixel border passes corners (1, 1) and (24, 24).
    image.FillRect(nBorder, nBorder, nWidth - 1 - nBorder, nHeight - 1 - nBorder, nFill);
    return image;
}

std::optional<std::uint8_t> SwatchFill(int nNumber)
{
    const auto it = std::find_if(kSwatches.begin(), kSwatches.end(),
                                 [nNumber](const SwatchBitmap& swatch) { return swatch.nNumber == nNumber; });
    return it == kSwatches.end() ? std::nullopt : std::optional<std::uint8_t>(it->nFill);
}

} // namespace picgen
