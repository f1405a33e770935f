#pragma once

#include <compare>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// A reader of PNG files written from the file format alone, so that the tests share no code with
// the generator. It checks the signature, the order of the critical chunks and every chunk's CRC,
// and decodes 8-bit RGBA pictures that are not interlaced, with any of the five row filters. It
// throws std::runtime_error on a file it cannot read.
namespace restest {

struct Rgba {
    std::uint8_t r;
    std::uint8_t g;
    std::uint8_t b;
    std::uint8_t a;
    friend constexpr auto operator<=>(const Rgba&, const Rgba&) = default;
};

struct PngFile {
    int nWidth;
    int nHeight;
    int nBitDepth;
    int nColourType;
    int nCompression;
    int nFilterMethod;
    int nInterlace;
    std::vector<std::string> chunkTypes; // in file order
    std::vector<Rgba> pixels;            // top row first

    [[nodiscard]] Rgba At(int x, int y) const;
};

[[nodiscard]] PngFile ParsePng(std::span<const std::uint8_t> bytes);

} // namespace restest
