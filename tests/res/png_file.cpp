/*
 * Decodes a PNG file into a PngFile. ParsePng walks the chunks after the signature, checking each
 * one's CRC with zlib, requiring IHDR first and the IDAT chunks to be consecutive, and gathering
 * the IDAT data until IEND. It then checks the header, inflates the data with uncompress, and
 * Unfilter undoes each row's filter before the bytes are grouped into Rgba pixels that At reads by
 * coordinates.
 */
#include "tests/res/png_file.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>

#include <zlib.h>

namespace restest {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t kBytesPerPixel = 4;

// Reads four bytes with the most significant first, and throws rather than read past the end;
// chunk lengths, CRCs and IHDR sizes all use it.
[[nodiscard]] std::uint32_t BigEndian32(std::span<const std::uint8_t> bytes, std::size_t nAt)
{
    if (nAt + 4 > bytes.size())
        throw std::runtime_error("file ends inside a chunk");
    return (std::uint32_t{bytes[nAt]} << 24) | (std::uint32_t{bytes[nAt + 1]} << 16) |
           (std::uint32_t{bytes[nAt + 2]} << 8) | std::uint32_t{bytes[nAt + 3]};
}

// Predicts a byte from its left (a), upper (b) and upper-left (c) neighbours by taking the one
// nearest a + b - c, preferring a, then b, on ties. Example: a = 10, b = 20, c = 15 gives p = 15
// with distances 5, 5 and 0, so c is chosen.
[[nodiscard]] std::uint8_t Paeth(int a, int b, int c)
{
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    if (pa <= pb && pa <= pc)
        return static_cast<std::uint8_t>(a);
    return static_cast<std::uint8_t>(pb <= pc ? b : c);
}

// The pixel bytes of the filtered rows, each of which starts with its filter type byte.
[[nodiscard]] std::vector<std::uint8_t> Unfilter(std::span<const std::uint8_t> raw, int nWidth, int nHeight)
{
    // A stored row holds one filter byte and then four bytes per pixel, so a 2-pixel row is 9
    // bytes in raw and 8 in the output.
    const std::size_t nRowBytes = kBytesPerPixel * static_cast<std::size_t>(nWidth);
    // This size check is what keeps every later read of raw inside its bounds.
    if (raw.size() != (nRowBytes + 1) * static_cast<std::size_t>(nHeight))
        throw std::runtime_error("image data of " + std::to_string(raw.size()) + " bytes for " +
                                 std::to_string(nWidth) + " x " + std::to_string(nHeight));
    std::vector<std::uint8_t> pixels(nRowBytes * static_cast<std::size_t>(nHeight));
    for (int y = 0; y < nHeight; ++y) {
        const std::uint8_t nFilter = raw[static_cast<std::size_t>(y) * (nRowBytes + 1)];
        const std::uint8_t* pIn = &raw[static_cast<std::size_t>(y) * (nRowBytes + 1) + 1];
        std::uint8_t* pOut = &pixels[static_cast<std::size_t>(y) * nRowBytes];
        // Filters predict from decoded bytes, so the row above is read from the output, and rows
        // must be decoded top to bottom. In the first row, the missing upper neighbours count as
        // 0.
        const std::uint8_t* pUp = y > 0 ? pOut - nRowBytes : nullptr;
        for (std::size_t i = 0; i < nRowBytes; ++i) {
            // The left neighbour is the same channel of the previous pixel, four bytes back, and
            // is 0 in the first pixel of a row.
            const int a = i >= kBytesPerPixel ? pOut[i - kBytesPerPixel] : 0;
            const int b = pUp != nullptr ? pUp[i] : 0;
            const int c = pUp != nullptr && i >= kBytesPerPixel ? pUp[i - kBytesPerPixel] : 0;
            int nPredictor = 0;
            switch (nFilter) {
            case 0: nPredictor = 0; break;
            case 1: nPredictor = a; break;
            case 2: nPredictor = b; break;
            // Both terms are non-negative, so the division rounds down.
            case 3: nPredictor = (a + b) / 2; break;
            case 4: nPredictor = Paeth(a, b, c); break;
            default: throw std::runtime_error("row " + std::to_string(y) + " has filter " + std::to_string(nFilter));
            }
            // The cast wraps the sum modulo 256: 200 + 100 stores 44.
            pOut[i] = static_cast<std::uint8_t>(pIn[i] + nPredictor);
        }
    }
    return pixels;
}

} // namespace

// Pixels are stored row by row, so (x, y) is at y * nWidth + x.
Rgba PngFile::At(int x, int y) const
{
    if (x < 0 || x >= nWidth || y < 0 || y >= nHeight)
        throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") off the picture");
    return pixels[static_cast<std::size_t>(y) * nWidth + x];
}

PngFile ParsePng(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < kSignature.size() || !std::equal(kSignature.begin(), kSignature.end(), bytes.begin()))
        throw std::runtime_error("no PNG signature");
    PngFile file{};
    std::vector<std::uint8_t> compressed;
    std::size_t nAt = kSignature.size();
    // Stops after reading IEND. A file without IEND runs off its end, and BigEndian32 or the
    // overrun check then throws.
    while (file.chunkTypes.empty() || file.chunkTypes.back() != "IEND") {
        const std::uint32_t nLength = BigEndian32(bytes, nAt);
        // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC, which is 12 bytes
        // more than its length.
        if (nAt + 12 + std::size_t{nLength} > bytes.size())
            throw std::runtime_error("chunk runs past the end of the file");
        const std::span<const std::uint8_t> typeAndData = bytes.subspan(nAt + 4, 4 + std::size_t{nLength});
        // The CRC covers the type and the data but not the length. Starting from crc32(0, nullptr,
        // 0) gives zlib's initial value.
        const uLong nCrc = crc32(crc32(0, nullptr, 0), typeAndData.data(), static_cast<uInt>(typeAndData.size()));
        const std::string szType(typeAndData.begin(), typeAndData.begin() + 4);
        if (BigEndian32(bytes, nAt + 8 + nLength) != nCrc)
            throw std::runtime_error("chunk " + szType + " fails its CRC");
        const std::span<const std::uint8_t> data = typeAndData.subspan(4);
        // Throws both when the first chunk is not IHDR and when IHDR appears again later.
        if (file.chunkTypes.empty() != (szType == "IHDR"))
            throw std::runtime_error("IHDR is not the first chunk");
        if (szType == "IHDR") {
            if (data.size() != 13)
                throw std::runtime_error("IHDR of " + std::to_string(data.size()) + " bytes");
            file.nWidth = static_cast<int>(BigEndian32(data, 0));
            file.nHeight = static_cast<int>(BigEndian32(data, 4));
            file.nBitDepth = data[8];
            file.nColourType = data[9];
            file.nCompression = data[10];
            file.nFilterMethod = data[11];
            file.nInterlace = data[12];
        } else if (szType == "IDAT") {
            // An IDAT directly after another IDAT, or the first IDAT, passes; an IDAT that follows
            // some other chunk after an earlier IDAT is rejected.
            if (!file.chunkTypes.empty() && file.chunkTypes.back() != "IDAT" &&
                std::find(file.chunkTypes.begin(), file.chunkTypes.end(), "IDAT") != file.chunkTypes.end())
                throw std::runtime_error("IDAT chunks are not consecutive");
            // The IDAT payloads are joined, and together they form one zlib stream.
            compressed.insert(compressed.end(), data.begin(), data.end());
        }
        // Every chunk type is recorded, including those whose data is otherwise ignored.
        file.chunkTypes.push_back(szType);
        nAt += 12 + std::size_t{nLength};
    }
    if (nAt != bytes.size())
        throw std::runtime_error("bytes after IEND");
    if (file.nBitDepth != 8 || file.nColourType != 6 || file.nCompression != 0 || file.nFilterMethod != 0 ||
        file.nInterlace != 0)
        throw std::runtime_error("not an 8-bit RGBA picture without interlacing");
    // The 4096 limit also keeps the raw size below computed small.
    if (file.nWidth <= 0 || file.nHeight <= 0 || file.nWidth > 4096 || file.nHeight > 4096)
        throw std::runtime_error("not a picture of a sensible size");

    // Example: a 2 by 2 picture needs (4 * 2 + 1) * 2 = 18 bytes.
    const std::size_t nRawBytes = (kBytesPerPixel * file.nWidth + 1) * static_cast<std::size_t>(file.nHeight);
    // If the data inflates past the picture's size, it fills the spare byte, and Unfilter's size
    // check then throws. Data too large even for the spare byte makes uncompress fail.
    std::vector<std::uint8_t> raw(nRawBytes + 1); // one spare byte shows data beyond the picture
    uLongf nRawSize = static_cast<uLongf>(raw.size());
    // On entry nRawSize is the capacity of raw; uncompress overwrites it with the number of bytes
    // it produced.
    if (uncompress(raw.data(), &nRawSize, compressed.data(), static_cast<uLong>(compressed.size())) != Z_OK)
        throw std::runtime_error("image data does not inflate to the picture's size");
    raw.resize(nRawSize);
    const std::vector<std::uint8_t> bytesOut = Unfilter(raw, file.nWidth, file.nHeight);
    // Each group of four bytes becomes one pixel in r, g, b, a order.
    for (std::size_t i = 0; i < bytesOut.size(); i += kBytesPerPixel)
        file.pixels.push_back({bytesOut[i], bytesOut[i + 1], bytesOut[i + 2], bytesOut[i + 3]});
    return file;
}

} // namespace restest
