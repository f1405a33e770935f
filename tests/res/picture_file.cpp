/*
 * Parses bitmap and icon files into Dib values for the tests, reading little-endian fields through
 * a bounds-checked reader. ParseBmp and ParseIco read their own file headers and hand each
 * picture's offset to ReadDib, which reads the information header, the palette, the pixel plane
 * and, for icons, the mask plane. Each malformed case it detects throws, so a test sees an
 * exception rather than wrong pixels. Dib's accessors then index planes stored top row first, one
 * byte per pixel.
 */
#include "tests/res/picture_file.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>

namespace restest {
namespace {

constexpr std::size_t kInfoHeaderSize = 40;

// Little-endian reads that refuse to run past the end of the file.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    [[nodiscard]] std::uint8_t U8(std::size_t nAt) const
    {
        // Every multi-byte read goes through here byte by byte, so a field that straddles the end
        // throws too.
        if (nAt >= m_bytes.size())
            throw std::runtime_error("file ends at byte " + std::to_string(m_bytes.size()) + ", read at " +
                                     std::to_string(nAt));
        return m_bytes[nAt];
    }
    [[nodiscard]] std::uint16_t U16(std::size_t nAt) const
    {
        return static_cast<std::uint16_t>(U8(nAt) | (U8(nAt + 1) << 8));
    }
    [[nodiscard]] std::uint32_t U32(std::size_t nAt) const
    {
        return static_cast<std::uint32_t>(U16(nAt)) | (static_cast<std::uint32_t>(U16(nAt + 2)) << 16);
    }
    [[nodiscard]] std::int32_t I32(std::size_t nAt) const { return static_cast<std::int32_t>(U32(nAt)); }

private:
    std::span<const std::uint8_t> m_bytes;
};

[[nodiscard]] std::size_t Stride(int nWidth, int nBitsPerPixel)
{
    // Rows are padded to a multiple of 4 bytes: 16 pixels at 1 bit take (16 + 31) / 32 x 4 = 4
    // bytes, and 32 pixels at 4 bits take 16.
    return ((static_cast<std::size_t>(nWidth) * nBitsPerPixel + 31) / 32) * 4;
}

// One bottom-up plane of nBits-per-pixel values starting at nAt, returned top row first.
[[nodiscard]] std::vector<std::uint8_t> ReadPlane(const ByteReader& reader, std::size_t nAt, int nWidth, int nHeight,
                                                  int nBits)
{
    std::vector<std::uint8_t> values(static_cast<std::size_t>(nWidth) * nHeight);
    const std::size_t nStride = Stride(nWidth, nBits);
    const int nPerByte = 8 / nBits;
    const int nValueMask = (1 << nBits) - 1;
    for (int nRow = 0; nRow < nHeight; ++nRow) {
        // The file's first row is the picture's bottom one, hence the flip.
        const int y = nHeight - 1 - nRow;
        for (int x = 0; x < nWidth; ++x) {
            const std::uint8_t nByte = reader.U8(nAt + nRow * nStride + static_cast<std::size_t>(x / nPerByte));
            // The leftmost pixel sits in the high bits: at 4 bits, an even x shifts by 4 and an
            // odd x by 0.
            const int nShift = 8 - nBits * (x % nPerByte + 1);
            values[static_cast<std::size_t>(y) * nWidth + x] = static_cast<std::uint8_t>((nByte >> nShift) & nValueMask);
        }
    }
    return values;
}

// The header, palette and pixels of a DIB at nAt, for an icon also the mask after the pixels. The
// pixels follow the palette unless a bitmap file's header gives their offset.
[[nodiscard]] Dib ReadDib(const ByteReader& reader, std::size_t nAt, bool bIcon,
                          std::optional<std::size_t> pixelOffset = std::nullopt)
{
    Dib dib{};
    InfoHeader& h = dib.header;
    h.nSize = reader.U32(nAt);
    h.nWidth = reader.I32(nAt + 4);
    h.nHeight = reader.I32(nAt + 8);
    h.nPlanes = reader.U16(nAt + 12);
    h.nBitCount = reader.U16(nAt + 14);
    h.nCompression = reader.U32(nAt + 16);
    h.nSizeImage = reader.U32(nAt + 20);
    h.nXPelsPerMeter = reader.I32(nAt + 24);
    h.nYPelsPerMeter = reader.I32(nAt + 28);
    h.nClrUsed = reader.U32(nAt + 32);
    h.nClrImportant = reader.U32(nAt + 36);
    // Only the 40-byte information header is understood; any other size would put the palette
    // elsewhere.
    if (h.nSize != kInfoHeaderSize)
        throw std::runtime_error("information header of " + std::to_string(h.nSize) + " bytes");
    if (h.nBitCount != 1 && h.nBitCount != 4 && h.nBitCount != 8)
        throw std::runtime_error("not an indexed picture: " + std::to_string(h.nBitCount) + " bits per pixel");
    if (h.nCompression != 0)
        throw std::runtime_error("compressed picture");
    // A negative height, meaning top-down rows, is refused along with widths beyond 4096 and
    // heights beyond 8192.
    if (h.nWidth <= 0 || h.nHeight <= 0 || h.nWidth > 4096 || h.nHeight > 8192)
        throw std::runtime_error("not a bottom-up picture of a sensible size");
    if (bIcon && h.nHeight % 2 != 0)
        throw std::runtime_error("icon picture with an odd height field");

    dib.nWidth = h.nWidth;
    // An icon's height field counts the picture and its mask, so 64 means a 32-row picture.
    dib.nHeight = bIcon ? h.nHeight / 2 : h.nHeight;
    // A zero colour count means the full palette for the bit depth, for example 16 at 4 bits.
    const std::size_t nColours = h.nClrUsed != 0 ? h.nClrUsed : (std::size_t{1} << h.nBitCount);
    const std::size_t nPaletteAt = nAt + kInfoHeaderSize;
    for (std::size_t i = 0; i < nColours; ++i)
        dib.palette.push_back({reader.U8(nPaletteAt + 4 * i + 2), reader.U8(nPaletteAt + 4 * i + 1),
                               reader.U8(nPaletteAt + 4 * i)});
    // Icons never pass an offset, so their pixels always follow the palette.
    const std::size_t nPixelsAt = pixelOffset.value_or(nPaletteAt + 4 * nColours);
    dib.indices = ReadPlane(reader, nPixelsAt, dib.nWidth, dib.nHeight, h.nBitCount);
    for (const std::uint8_t nIndex : dib.indices)
        if (nIndex >= dib.palette.size())
            throw std::runtime_error("pixel index beyond the palette");
    if (bIcon)
        dib.mask = ReadPlane(reader, nPixelsAt + Stride(dib.nWidth, h.nBitCount) * dib.nHeight, dib.nWidth, dib.nHeight, 1);
    return dib;
}

[[nodiscard]] std::size_t At(const Dib& dib, int x, int y)
{
    if (x < 0 || x >= dib.nWidth || y < 0 || y >= dib.nHeight)
        throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") off the picture");
    return static_cast<std::size_t>(y) * dib.nWidth + x;
}

} // namespace

std::uint8_t Dib::Index(int x, int y) const
{
    return indices[At(*this, x, y)];
}

Rgb Dib::Colour(int x, int y) const
{
    // ReadDib has refused any index beyond the palette, so this lookup stays inside it.
    return palette[Index(x, y)];
}

bool Dib::Transparent(int x, int y) const
{
    // Only icons carry a mask; a set mask bit means the pixel is transparent.
    if (mask.empty())
        throw std::logic_error("a bitmap has no mask");
    return mask[At(*this, x, y)] != 0;
}

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot open " + path.string());
    // Reads the whole file in binary mode; an empty file gives an empty vector, which both parsers
    // reject on their first read.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

BmpFile ParseBmp(std::span<const std::uint8_t> bytes)
{
    const ByteReader reader(bytes);
    if (reader.U8(0) != 'B' || reader.U8(1) != 'M')
        throw std::runtime_error("no BM signature");
    BmpFile file{};
    file.nFileSize = reader.U32(2);
    file.nReserved = reader.U32(6);
    file.nPixelOffset = reader.U32(10);
    // The information header follows the 14-byte file header; the pixel offset comes from the file
    // header rather than being computed.
    file.dib = ReadDib(reader, 14, false, file.nPixelOffset);
    return file;
}

IcoFile ParseIco(std::span<const std::uint8_t> bytes)
{
    const ByteReader reader(bytes);
    IcoFile file{};
    file.nReserved = reader.U16(0);
    file.nType = reader.U16(2);
    const int nCount = reader.U16(4);
    for (int i = 0; i < nCount; ++i) {
        const std::size_t nAt = 6 + 16 * static_cast<std::size_t>(i);
        IcoEntry entry{};
        // A width or height byte of 0 stands for 256.
        entry.nWidth = reader.U8(nAt) == 0 ? 256 : reader.U8(nAt);
        entry.nHeight = reader.U8(nAt + 1) == 0 ? 256 : reader.U8(nAt + 1);
        entry.nColourCount = reader.U8(nAt + 2);
        entry.nReserved = reader.U8(nAt + 3);
        entry.nPlanes = reader.U16(nAt + 4);
        entry.nBitCount = reader.U16(nAt + 6);
        entry.nBytes = reader.U32(nAt + 8);
        entry.nOffset = reader.U32(nAt + 12);
        // Summed in size_t so that offset plus size cannot wrap; ReadDib's own reads are checked
        // only against the whole file.
        if (std::size_t{entry.nOffset} + entry.nBytes > bytes.size())
            throw std::runtime_error("icon image " + std::to_string(i) + " runs past the end of the file");
        entry.dib = ReadDib(reader, entry.nOffset, true);
        file.entries.push_back(std::move(entry));
    }
    return file;
}

std::filesystem::path PicturePath(std::string_view szName)
{
    return std::filesystem::path(SINORA_PICTURE_DIR) / szName;
}

BmpFile LoadBmp(std::string_view szName)
{
    return ParseBmp(ReadBytes(PicturePath(szName)));
}

IcoFile LoadIco(std::string_view szName)
{
    return ParseIco(ReadBytes(PicturePath(szName)));
}

} // namespace restest
