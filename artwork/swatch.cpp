/*
 * Makes a swatch: a black image with an nFill rectangle inset nBorder pixels from every edge.
 */
#include "artwork/palettes.h"
#include "artwork/pictures.h"

namespace artwork {

IndexedImage DrawSwatch(std::uint8_t nFill, int nWidth, int nHeight, int nBorder)
{
    IndexedImage image(nWidth, nHeight, std16::kBlack);
    image.FillRect(nBorder, nBorder, nWidth - 1 - nBorder, nHeight - 1 - nBorder, nFill);
    return image;
}

} // namespace artwork
