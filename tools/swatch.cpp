#include "tools/palettes.h"
#include "tools/pictures.h"

namespace picgen {

IndexedImage DrawSwatch(std::uint8_t nFill)
{
    constexpr int kSide = 26;
    IndexedImage image(kSide, kSide, std16::kBlack);
    image.FillRect(1, 1, kSide - 2, kSide - 2, nFill);
    return image;
}

} // namespace picgen
