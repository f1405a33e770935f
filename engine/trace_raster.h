#pragma once

#include "raster/colour.h"
#include "raster/column_cover.h"
#include "raster/pen.h"
#include "raster/surface.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// Which layers are not black at each pixel of the plot: one byte per pixel, stored column by column
// so that a column's rows lie together. Bit t stands for trace layer t, kBackgroundBit for the
// background. The composite is then, pixel by pixel, the OR of the colours of the visible bits,
// which is what ORing the layers gives, without reading the layers.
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

// One trace's layer and what keeps its redraw and the composite's rebuild cheap: the rows that each
// column covers, the rows the trace was drawn through, its colour, and the rows of each column
// whose composite pixels have changed since the composite last took them.
//
// Between calls these hold:
// - the layer is black but for the rows its cover names in each column, which hold the colour;
//   a cover without gaps names exactly the rows set, one with gaps the span from the first to the
//   last (raster::ColumnCover);
// - the trace's bit of the coverage is set exactly where the layer is not black;
// - the dirty spans hold every row of each column whose composite pixel may have changed since the
//   last TakeDirtyRows: where the layer changed, and, once MarkCoveredRowsDirty has run, where it
//   is covered.
// A trace raster never drawn is all black, covers nothing and has the colour 0, which no pixel of a
// surface has (every pixel is opaque), so its first redraw paints whatever it covers.
//
// It draws only what it is given: which rows, which colour and which pen are the engine's
// business, as is whether the trace is shown. The program never reads the layer; the composite is
// built from the coverage. Tests compare the layer with a plain rendering.
class CTraceRaster {
public:
    // Rows nTop .. nBottom - 1 of one column; empty when nTop >= nBottom.
    struct RowSpan {
        int nTop = 0;
        int nBottom = 0;
        [[nodiscard]] bool IsEmpty() const { return nTop >= nBottom; }
    };

    // nCoverageBit is the trace's bit in the coverage.
    explicit CTraceRaster(std::uint8_t nCoverageBit) : m_nBit(nCoverageBit) {}

    // A black layer of the size, never drawn, nothing dirty; false, and empty, when the layer
    // cannot be made.
    [[nodiscard]] bool Make(int nWidth, int nHeight);
    // Frees the layer and forgets everything.
    void Reset();

    [[nodiscard]] const raster::CSurface& Layer() const { return m_bmLayer; }
    [[nodiscard]] raster::Pixel Colour() const { return m_colour; }

    // Makes the layer the polyline through (x, vRows[x]) for every column x, drawn with the pen
    // (raster::DrawLine's contract), writing only the pixels that change and keeping the coverage
    // and the dirty spans in step. vRows must be as long as the layer is wide; the raster keeps
    // those rows and hands back its previous ones in vRows, for the caller to reuse.
    void Redraw(std::vector<int>& vRows, const raster::Pen& pen, CCoverage& coverage);

    // Marks every row the trace covers dirty: the trace was shown or hidden.
    void MarkCoveredRowsDirty();

    // Calls fn(x, span) for each dirty span of each column x (a column may have two, possibly
    // overlapping) and then forgets them all.
    template <typename Fn>
    void TakeDirtyRows(Fn&& fn)
    {
        if (!m_bDirty)
            return;
        for (std::size_t x = 0; x < m_vDirtyOld.size(); ++x) {
            fn(x, m_vDirtyOld[x]);
            fn(x, m_vDirtyNew[x]);
            m_vDirtyOld[x] = {};
            m_vDirtyNew[x] = {};
        }
        m_bDirty = false;
    }

private:
    // Sets rows nTop .. nBottom - 1 of column x to the colour (bOn) or to black.
    void PaintRows(std::size_t x, std::int64_t nTop, std::int64_t nBottom, bool bOn, CCoverage& coverage);

    std::uint8_t m_nBit;
    raster::CSurface m_bmLayer;
    raster::Pixel m_colour = 0;
    std::vector<int> m_vRows;
    std::vector<raster::ColumnCover> m_vCovers;
    // Where the composite must be rebuilt, per column: where the old shape was and where the new one
    // is, kept apart so that a trace that moves far makes two short spans, not one tall one.
    std::vector<RowSpan> m_vDirtyOld;
    std::vector<RowSpan> m_vDirtyNew;
    bool m_bDirty = false;
    // The covers of the redraw under way; the previous covers once it is done.
    std::vector<raster::ColumnCover> m_vNewCovers;
};
