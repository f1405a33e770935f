#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

// A reader of the bitmap and icon files that the generator writes, written from the file formats
// alone so that the tests share no code with the generator. It decodes indexed pictures of 1, 4 or
// 8 bits per pixel and throws std::runtime_error on a file it cannot read.
namespace restest {

struct Rgb {
    std::uint8_t r;
    std::uint8_t g;
    std::uint8_t b;
    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

// The 40-byte information header, field by field.
struct InfoHeader {
    std::uint32_t nSize;
    std::int32_t nWidth;
    std::int32_t nHeight;
    std::uint16_t nPlanes;
    std::uint16_t nBitCount;
    std::uint32_t nCompression;
    std::uint32_t nSizeImage;
    std::int32_t nXPelsPerMeter;
    std::int32_t nYPelsPerMeter;
    std::uint32_t nClrUsed;
    std::uint32_t nClrImportant;
};

// A decoded device-independent bitmap. In an icon the header's height counts the colour picture
// and the mask together; nHeight is the picture's own.
struct Dib {
    InfoHeader header;
    std::vector<Rgb> palette;
    int nWidth;
    int nHeight;
    std::vector<std::uint8_t> indices; // top row first
    std::vector<std::uint8_t> mask;    // icons only, top row first: 1 where transparent

    [[nodiscard]] std::uint8_t Index(int x, int y) const;
    [[nodiscard]] Rgb Colour(int x, int y) const;
    [[nodiscard]] bool Transparent(int x, int y) const;
};

struct BmpFile {
    std::uint32_t nFileSize;
    std::uint32_t nReserved;
    std::uint32_t nPixelOffset;
    Dib dib;
};

struct IcoEntry {
    int nWidth;  // 256 when the directory says 0
    int nHeight; // likewise
    int nColourCount;
    int nReserved;
    int nPlanes;
    int nBitCount;
    std::uint32_t nBytes;
    std::uint32_t nOffset;
    Dib dib;
};

struct IcoFile {
    int nReserved;
    int nType;
    std::vector<IcoEntry> entries;
};

[[nodiscard]] std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path);
[[nodiscard]] BmpFile ParseBmp(std::span<const std::uint8_t> bytes);
[[nodiscard]] IcoFile ParseIco(std::span<const std::uint8_t> bytes);

// A file of the folder the build draws the pictures into.
[[nodiscard]] std::filesystem::path PicturePath(std::string_view szName);
[[nodiscard]] BmpFile LoadBmp(std::string_view szName);
[[nodiscard]] IcoFile LoadIco(std::string_view szName);

} // namespace restest
