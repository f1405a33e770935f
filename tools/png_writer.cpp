/*
 * Encodes an icon image as a PNG file. RawRows turns each pixel into RGBA through the mask and
 * palette, zlib deflates all rows in one call, and PutChunk frames the header, the compressed rows
 * and the end marker, each with its length and CRC. Everything is appended to one byte vector that
 * EncodePng returns.
 */
#include "tools/png_writer.h"

#include <array>
#include <cassert>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>

#include <zlib.h>

namespace picture_files {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint8_t kBitDepth = 8;
constexpr std::uint8_t kColourTypeRgba = 6;
constexpr std::uint8_t kFilterNone = 0;

// Most significant byte first, as PNG stores its integers: 0x0102 gives 00 00 01 02.
void PutBigEndian32(std::vector<std::uint8_t>& out, std::uint32_t nValue)
{
    for (int nShift = 24; nShift >= 0; nShift -= 8)
        out.push_back(static_cast<std::uint8_t>((nValue >> nShift) & 0xFF));
}

// Length, type, data and the CRC of type and data.
void PutChunk(std::vector<std::uint8_t>& out, std::string_view szType, std::span<const std::uint8_t> data)
{
    assert(szType.size() == 4);
    PutBigEndian32(out, static_cast<std::uint32_t>(data.size()));
    // The CRC covers the type and the data but not the length, so it starts here.
    const std::size_t nTypeAt = out.size();
    out.insert(out.end(), szType.begin(), szType.end());
    out.insert(out.end(), data.begin(), data.end());
    // crc32(0, nullptr, 0) gives zlib's initial CRC, which the outer call extends over the type
    // and data.
    const uLong nCrc = crc32(crc32(0, nullptr, 0), out.data() + nTypeAt, static_cast<uInt>(out.size() - nTypeAt));
    PutBigEndian32(out, static_cast<std::uint32_t>(nCrc));
}

// The rows as PNG filters them: each prefixed by its filter type byte.
[[nodiscard]] std::vector<std::uint8_t> RawRows(const IconImage& image, std::span<const Rgb> palette)
{
    const int nWidth = image.colour.Width();
    const int nHeight = image.colour.Height();
    std::vector<std::uint8_t> rows;
    // One filter byte plus four bytes per pixel in each row: a 3 x 2 image takes 2 x 13 = 26
    // bytes.
    rows.reserve(static_cast<std::size_t>(nHeight) * (1 + 4 * static_cast<std::size_t>(nWidth)));
    for (int y = 0; y < nHeight; ++y) {
        rows.push_back(kFilterNone);
        for (int x = 0; x < nWidth; ++x) {
            // A masked pixel is fully transparent whatever its colour index, and its index is
            // never looked up in the palette.
            if (image.mask.At(x, y) != 0) {
                rows.insert(rows.end(), {0, 0, 0, 0});
                continue;
            }
            const std::uint8_t nIndex = image.colour.At(x, y);
            assert(nIndex < palette.size());
            const Rgb& colour = palette[nIndex];
            rows.insert(rows.end(), {colour.r, colour.g, colour.b, 0xFF});
        }
    }
    return rows;
}

} // namespace

std::vector<std::uint8_t> EncodePng(const IconImage& image, std::span<const Rgb> palette)
{
    const int nWidth = image.colour.Width();
    const int nHeight = image.colour.Height();
    assert(image.mask.Width() == nWidth && image.mask.Height() == nHeight);

    std::vector<std::uint8_t> header;
    PutBigEndian32(header, static_cast<std::uint32_t>(nWidth));
    PutBigEndian32(header, static_cast<std::uint32_t>(nHeight));
    // Depth 8 and colour type 6 (RGBA), then the method bytes; with the two 4-byte sides IHDR's
    // data is 13 bytes.
    header.insert(header.end(), {kBitDepth, kColourTypeRgba, 0 /* deflate */, 0 /* adaptive filters */,
                                 0 /* not interlaced */});

    const std::vector<std::uint8_t> rows = RawRows(image, palette);
    // compress2 replaces nCompressedSize with the bytes it actually wrote, so the vector is
    // trimmed to that afterwards.
    uLongf nCompressedSize = compressBound(static_cast<uLong>(rows.size()));
    std::vector<std::uint8_t> compressed(nCompressedSize);
    // With a buffer of compressBound() bytes only a lack of memory should make zlib fail; anything
    // else is reported as what it is.
    const int nResult = compress2(compressed.data(), &nCompressedSize, rows.data(), static_cast<uLong>(rows.size()),
                                  Z_BEST_COMPRESSION);
    if (nResult == Z_MEM_ERROR)
        throw std::bad_alloc();
    if (nResult != Z_OK)
        throw std::runtime_error("zlib could not compress the PNG rows (error " + std::to_string(nResult) + ")");
    compressed.resize(nCompressedSize);

    std::vector<std::uint8_t> out(kSignature.begin(), kSignature.end());
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", compressed);
    // IEND has no data: its chunk is a zero length, the type and the CRC of the type alone.
    PutChunk(out, "IEND", {});
    return out;
}

} // namespace picture_files
