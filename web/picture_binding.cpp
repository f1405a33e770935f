// The page's pictures, drawn by the same code as the window's at the screen's resolution: the page
// asks for each picture at the device pixel ratio it shows it at and puts the pixels into an image
// of that many device pixels, so that no picture is ever an enlarged small one. The pixels come
// as R, G, B, A bytes in one buffer that stays valid until the next call.

#include "artwork/catalogue.h"
#include "artwork/pictures.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace {

struct Picture {
    int nWidth = 0;
    int nHeight = 0;
    std::vector<std::uint8_t> vBytes;
};

Picture& Drawn()
{
    static Picture s_picture;
    return s_picture;
}

// Pictures are drawn at a scale of 1 or more; a screen with fewer device pixels than pixels (a
// zoom below 100 %) takes them at 1 and has them made smaller.
[[nodiscard]] double DrawingScale(double dScale) { return std::max(1.0, dScale); }

// Holds image as RGBA bytes in the palette's colours; indices for which fnClear says so are clear.
template <class Clear>
const std::uint8_t* Hold(const artwork::IndexedImage& image, std::span<const artwork::Rgb> palette, Clear fnClear)
{
    Picture& picture = Drawn();
    picture.nWidth = image.Width();
    picture.nHeight = image.Height();
    picture.vBytes.resize(static_cast<std::size_t>(image.Width()) * static_cast<std::size_t>(image.Height()) * 4);
    std::uint8_t* pByte = picture.vBytes.data();
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const std::uint8_t nIndex = image.At(x, y);
            const artwork::Rgb rgb = palette[nIndex];
            *pByte++ = rgb.r;
            *pByte++ = rgb.g;
            *pByte++ = rgb.b;
            *pByte++ = fnClear(x, y, nIndex) ? 0 : 255;
        }
    }
    return picture.vBytes.data();
}

} // namespace

extern "C" {

// The schematic at dScale: its lines in the colour nInk (0xRRGGBB, the text's colour, as the
// window draws them), its white ground clear so that the face shows through.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* sinora_draw_schematic(double dScale, int nInk)
{
    std::array<artwork::Rgb, 16> palette = artwork::kStandardPalette;
    palette[artwork::std16::kBlack] = {static_cast<std::uint8_t>(nInk >> 16), static_cast<std::uint8_t>(nInk >> 8),
                                      static_cast<std::uint8_t>(nInk)};
    return Hold(artwork::DrawSchematic(DrawingScale(dScale)), palette,
                [](int, int, std::uint8_t nIndex) { return nIndex == artwork::std16::kWhite; });
}

// The logo at dScale, clear where it holds its key colour.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* sinora_draw_logo(double dScale)
{
    return Hold(artwork::DrawLogo(DrawingScale(dScale)), artwork::kLogoPalette,
                [](int, int, std::uint8_t nIndex) { return nIndex == artwork::kLogoKey; });
}

// The swatch bitmap nId drawn to fill nWidth x nHeight device pixels, its border as heavy as a
// line at dScale; null for a number that is not a swatch's.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* sinora_draw_swatch(int nId, int nWidth, int nHeight, double dScale)
{
    const artwork::Bitmap* pSwatch = artwork::FindBitmap(nId);
    if (pSwatch == nullptr || pSwatch->eArt != artwork::Art::Swatch || nWidth <= 0 || nHeight <= 0)
        return nullptr;
    return Hold(artwork::DrawFilling(*pSwatch, nWidth, nHeight, DrawingScale(dScale)), artwork::kStandardPalette,
                [](int, int, std::uint8_t) { return false; });
}

// The application icon at nSide x nSide device pixels (16 or more), clear outside its bezel.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* sinora_draw_icon(int nSide)
{
    const artwork::IconImage icon = artwork::DrawScopeIcon(std::max(artwork::kSmallestIconSide, nSide));
    return Hold(icon.colour, artwork::kStandardPalette,
                [&icon](int x, int y, std::uint8_t) { return icon.mask.At(x, y) != 0; });
}

// The size of the picture drawn last, in device pixels.
EMSCRIPTEN_KEEPALIVE int sinora_picture_width() { return Drawn().nWidth; }
EMSCRIPTEN_KEEPALIVE int sinora_picture_height() { return Drawn().nHeight; }

} // extern "C"
