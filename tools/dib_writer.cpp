/*
 * Turns indexed pictures into the bytes of Windows BMP and ICO files, every field little-endian.
 * EncodeBmp writes the file header, then PutInfoHeader, the palette as blue, green, red, zero
 * quads, and the pixel rows bottom-up. EncodeIco first writes a directory whose sizes and offsets
 * come from IconImageBytes, then each image as an info header, palette, 4-bit colour rows and
 * 1-bit mask rows. Header sizes hold only while they agree with what PutPixels writes, which is
 * why both sides use Stride.
 */
#include "tools/dib_writer.h"

#include <cassert>

namespace picture_files {
namespace {

// Sizes in bytes of the info header, the file header, the icon directory header and each directory
// entry.
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kIconDirSize = 6;
constexpr std::uint32_t kIconEntrySize = 16;

// Low byte first; bits above the sixteenth are dropped.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t nValue)
{
    out.push_back(static_cast<std::uint8_t>(nValue & 0xFF));
    out.push_back(static_cast<std::uint8_t>((nValue >> 8) & 0xFF));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t nValue)
{
    Put16(out, nValue & 0xFFFF);
    Put16(out, nValue >> 16);
}

// Bytes per row, padded to a multiple of 4.
[[nodiscard]] std::uint32_t Stride(int nWidth, int nBitsPerPixel)
{
    // Example: width 5 at 4 bits is 20 bits, (20 + 31) / 32 = 1 word, so 4 bytes; width 33 at 1
    // bit needs 2 words, so 8 bytes.
    return ((static_cast<std::uint32_t>(nWidth) * nBitsPerPixel + 31) / 32) * 4;
}

// Rows bottom-up, pixels packed from the high bits of each byte.
void PutPixels(std::vector<std::uint8_t>& out, const IndexedImage& image, int nBitsPerPixel)
{
    const std::uint32_t nStride = Stride(image.Width(), nBitsPerPixel);
    const int nPerByte = 8 / nBitsPerPixel;
    // Bottom-up because the height field written for these rows is positive.
    for (int y = image.Height() - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(nStride, 0);
        for (int x = 0; x < image.Width(); ++x) {
            // At 4 bits, even columns take the high nibble (shift 4) and odd ones the low (shift
            // 0); at 8 bits the shift is always 0.
            const int nShift = 8 - nBitsPerPixel * (x % nPerByte + 1);
            assert(image.At(x, y) < (1u << nBitsPerPixel));
            // The row starts zeroed, so OR packs the pixels and the padding bytes stay zero.
            row[static_cast<std::size_t>(x / nPerByte)] |= static_cast<std::uint8_t>(image.At(x, y) << nShift);
        }
        out.insert(out.end(), row.begin(), row.end());
    }
}

void PutInfoHeader(std::vector<std::uint8_t>& out, int nWidth, int nHeightField, int nBitsPerPixel,
                   std::uint32_t nImageBytes)
{
    Put32(out, kInfoHeaderSize);
    Put32(out, static_cast<std::uint32_t>(nWidth));
    Put32(out, static_cast<std::uint32_t>(nHeightField));
    Put16(out, 1); // planes
    Put16(out, static_cast<std::uint32_t>(nBitsPerPixel));
    Put32(out, 0); // BI_RGB
    Put32(out, nImageBytes);
    Put32(out, 0); // horizontal resolution
    Put32(out, 0); // vertical resolution
    Put32(out, 0); // colours used: all of the palette
    Put32(out, 0); // important colours: all
}

void PutPalette(std::vector<std::uint8_t>& out, std::span<const Rgb> palette)
{
    for (const Rgb& colour : palette) {
        out.push_back(colour.b);
        out.push_back(colour.g);
        out.push_back(colour.r);
        out.push_back(0);
    }
}

[[nodiscard]] std::uint32_t IconImageBytes(const IconImage& image)
{
    // Info header, a 16-entry palette of 4 bytes each, then colour and mask rows; this must equal
    // what EncodeIco's second loop writes for the image.
    return kInfoHeaderSize + 4 * 16 + Stride(image.colour.Width(), 4) * image.colour.Height() +
           Stride(image.mask.Width(), 1) * image.mask.Height();
}

} // namespace

std::vector<std::uint8_t> EncodeBmp(const IndexedImage& image, int nBitsPerPixel, std::span<const Rgb> palette)
{
    assert(nBitsPerPixel == 4 || nBitsPerPixel == 8);
    assert(palette.size() == (std::size_t{1} << nBitsPerPixel));
    const std::uint32_t nPixelBytes = Stride(image.Width(), nBitsPerPixel) * image.Height();
    // Pixel data begins after both headers and the palette, 4 bytes per colour.
    const auto nOffset = static_cast<std::uint32_t>(kFileHeaderSize + kInfoHeaderSize + 4 * palette.size());

    std::vector<std::uint8_t> out;
    out.reserve(nOffset + nPixelBytes);
    out.push_back('B');
    out.push_back('M');
    // The whole file's size.
    Put32(out, nOffset + nPixelBytes);
    Put32(out, 0); // reserved
    Put32(out, nOffset);
    PutInfoHeader(out, image.Width(), image.Height(), nBitsPerPixel, nPixelBytes);
    PutPalette(out, palette);
    PutPixels(out, image, nBitsPerPixel);
    return out;
}

std::vector<std::uint8_t> EncodeIco(std::span<const IconImage> images)
{
    std::vector<std::uint8_t> out;
    Put16(out, 0); // reserved
    Put16(out, 1); // icon
    Put16(out, static_cast<std::uint32_t>(images.size()));

    // The first image follows the directory and all its entries; each later one starts where the
    // one before ends.
    auto nOffset = static_cast<std::uint32_t>(kIconDirSize + kIconEntrySize * images.size());
    for (const IconImage& image : images) {
        const int nSide = image.colour.Width();
        assert(nSide >= 1 && nSide <= 256 && image.colour.Height() == nSide);
        assert(image.mask.Width() == nSide && image.mask.Height() == nSide);
        // A one-byte field, so 256 wraps to 0, which ICO readers take as 256.
        out.push_back(static_cast<std::uint8_t>(nSide & 0xFF)); // 256 is written as 0
        out.push_back(static_cast<std::uint8_t>(nSide & 0xFF));
        out.push_back(16); // colours in the palette
        out.push_back(0);
        Put16(out, 1); // planes
        Put16(out, 4); // bits per pixel
        Put32(out, IconImageBytes(image));
        Put32(out, nOffset);
        nOffset += IconImageBytes(image);
    }
    for (const IconImage& image : images) {
        const int nSide = image.colour.Width();
        const std::uint32_t nMaskBytes = Stride(nSide, 1) * nSide;
        const std::uint32_t nColourBytes = Stride(nSide, 4) * nSide;
        // The height field counts the colour picture and the mask together.
        PutInfoHeader(out, nSide, 2 * nSide, 4, nColourBytes + nMaskBytes);
        // IconImageBytes counts 16 palette entries, so the entry's size holds only while this
        // palette writes that many.
        PutPalette(out, artwork::kStandardPalette);
        PutPixels(out, image.colour, 4);
        // The mask rows follow the colour rows directly, with no header of their own.
        PutPixels(out, image.mask, 1);
    }
    return out;
}

} // namespace picture_files
