#pragma once

#include "raster/colour.h"
#include "raster/column_cover.h"
#include "raster/pen.h"
#include "raster/surface.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// Which layers are not black at each pixel of the plot: one byte per pixel, stored column by column
// so that a column's rows lie together. Bit t stands for trace layer t, kBackgroundBit for the
// background. The composite is then, pixel by pixel, the OR of the colours of the visible bits,
// which is what ORing the layers gives, without any layer being kept.
class CCoverage {
public:
    static constexpr std::uint8_t kBackgroundBit = 1u << 5;

    // All bits clear; false, and empty, when the memory cannot be had.
    [[nodiscard]] bool Make(int nWidth, int nHeight);
    void Reset();

    [[nodiscard]] std::uint8_t* Column(std::size_t x) { return m_pBytes.get() + x * m_nHeight; }
    [[nodiscard]] const std::uint8_t* Column(std::size_t x) const { return m_pBytes.get() + x * m_nHeight; }

private:
    std::unique_ptr<std::uint8_t[]> m_pBytes;
    std::size_t m_nHeight = 0;
};

// The colour of the composite for every combination of coverage bits: the OR of the colours of the
// visible layers among them.
using BitColours = std::array<raster::Pixel, 2 * CCoverage::kBackgroundBit>;

// What a redraw writes: the coverage, and the composite kept in step with it, whose pixel (x, y) is
// aColours[coverage byte of (x, y)] wherever the coverage changes.
struct CompositeTarget {
    CCoverage& coverage;
    raster::Pixel* pComposite;
    std::size_t nPitch; // pixels from one row of the composite to the next
    const BitColours& aColours;
};

// One trace: the rows it was drawn through, the rows that each column covers and its colour, and
// the one pass that moves the coverage and the composite from the old trace to the new.
//
// Between calls these hold:
// - the trace's layer, which is not kept, would be black but for the rows its cover names in each
//   column, which hold the colour; a cover without gaps names exactly the rows set, one with gaps
//   the span from the first to the last (raster::ColumnCover);
// - the trace's bit of the coverage is set exactly where that layer is not black.
// A trace raster never drawn covers nothing and has the colour 0, which no pixel of a surface has
// (every pixel is opaque), so its first redraw paints whatever it covers.
//
// It draws only what it is given: which rows, which colour and which pen are the engine's
// business, as is whether the trace is shown (the colour table says so). DrawLayer draws the layer
// when a test or a copy asks for it.
class CTraceRaster {
public:
    // nCoverageBit is the trace's bit in the coverage.
    explicit CTraceRaster(std::uint8_t nCoverageBit) : m_nBit(nCoverageBit) {}

    // Never drawn, for a layer of the size; false when the memory cannot be had.
    [[nodiscard]] bool Make(int nWidth, int nHeight);
    // Forgets everything.
    void Reset();

    [[nodiscard]] bool IsMade() const { return m_nHeight > 0; }
    [[nodiscard]] raster::Pixel Colour() const { return m_colour; }

    // Makes the trace the polyline through (x, vRows[x]) for every column x, drawn with the pen
    // (raster::DrawLine's contract), changing only the coverage bytes and composite pixels whose
    // value changes. The target's colours must already give the pen's colour to the trace's bit.
    // vRows must be as long as the layer is wide; the raster keeps those rows and hands back its
    // previous ones in vRows, for the caller to reuse.
    void Redraw(std::vector<int>& vRows, const raster::Pen& pen, const CompositeTarget& target);

    // Writes the composite pixels of every row the trace covers from the coverage and the colours:
    // the trace was shown or hidden.
    void RepaintCovered(const CompositeTarget& target) const;

    // The trace's layer: black but for the trace in its colour; empty when not made.
    [[nodiscard]] raster::CSurface DrawLayer() const;
    // The same into every pixel of a surface of the layer's size, which a caller that checks many
    // layers keeps, instead of having one made each time; false, with nothing drawn, when the layer
    // is not made or the surface is not of its size.
    [[nodiscard]] bool DrawLayer(raster::CSurface& layer) const;

private:
    std::uint8_t m_nBit;
    int m_nHeight = 0;
    raster::Pixel m_colour = 0;
    int m_nPenWidth = 1;
    raster::Nib m_eNib = raster::Nib::Beside;
    std::vector<int> m_vRows;
    raster::CColumnCovers m_covers;
    // The covers of the redraw under way; the previous covers once it is done.
    raster::CColumnCovers m_newCovers;
    // The columns a redraw changes, and a byte per column to find them; room for every column.
    std::vector<std::uint32_t> m_vChanged;
    std::vector<std::uint8_t> m_vDiffers;
};
