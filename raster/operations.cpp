#include "raster/operations.h"

#include <algorithm>
#include <cstdint>

namespace raster {
namespace {

// Clips the half-open range [nStart, nStart + nCount) of a signed axis to [0, nLimit) and gives
// the first kept index relative to nStart and how many are kept.
struct AxisSpan {
    std::int64_t nSkip;
    std::int64_t nKeep;
};

AxisSpan ClipSpan(std::int64_t nStart, std::int64_t nCount, std::int64_t nLimit)
{
    const std::int64_t nFirst = std::max<std::int64_t>(nStart, 0);
    const std::int64_t nEnd = std::min<std::int64_t>(nStart + nCount, nLimit);
    return {nFirst - nStart, std::max<std::int64_t>(nEnd - nFirst, 0)};
}

} // namespace

void FillBlack(CSurface& surface, const Rect& rect)
{
    const Rect clipped = rect.Intersected(surface.Bounds());
    if (surface.IsEmpty() || clipped.IsEmpty())
        return;
    for (int y = clipped.nTop; y < clipped.nBottom; ++y) {
        Pixel* pRow = surface.Scanline(y);
        std::fill(pRow + clipped.nLeft, pRow + clipped.nRight, kBlackPixel);
    }
}

void DrawLine(CSurface& surface, const Pen& pen, int x0, int y0, int x1, int y1)
{
    if (surface.IsEmpty())
        return;
    const std::int64_t nDx = std::int64_t{x1} - x0;
    const std::int64_t nDy = std::int64_t{y1} - y0;
    const bool bXMajor = (nDx < 0 ? -nDx : nDx) >= (nDy < 0 ? -nDy : nDy);

    // Work in (major, minor) coordinates so that one loop serves both kinds of line.
    const std::int64_t nMajor0 = bXMajor ? x0 : y0;
    const std::int64_t nMinor0 = bXMajor ? y0 : x0;
    const std::int64_t nMajorDelta = bXMajor ? nDx : nDy;
    const std::int64_t nMinorDelta = bXMajor ? nDy : nDx;
    const std::int64_t nMajorLimit = bXMajor ? surface.Width() : surface.Height();
    const std::int64_t nMinorLimit = bXMajor ? surface.Height() : surface.Width();
    const std::int64_t nMajorStep = nMajorDelta < 0 ? -1 : 1;
    const std::int64_t nMinorStep = nMinorDelta < 0 ? -1 : 1;
    // Both fit in 32 bits unsigned, so their product with a step count fits in 64.
    const auto nSteps = static_cast<std::uint64_t>(nMajorDelta < 0 ? -nMajorDelta : nMajorDelta);
    const auto nMinorDist = static_cast<std::uint64_t>(nMinorDelta < 0 ? -nMinorDelta : nMinorDelta);
    if (nSteps == 0)
        return;

    // The steps whose major coordinate lies on the surface; the further pixels of a wide pen share
    // the major coordinate, so they need no wider range.
    std::int64_t nFirst = 0;
    std::int64_t nEnd = 0;
    if (nMajorStep > 0) {
        nFirst = std::max<std::int64_t>(0, -nMajor0);
        nEnd = std::min<std::int64_t>(static_cast<std::int64_t>(nSteps), nMajorLimit - nMajor0);
    } else {
        nFirst = std::max<std::int64_t>(0, nMajor0 - nMajorLimit + 1);
        nEnd = std::min<std::int64_t>(static_cast<std::int64_t>(nSteps), nMajor0 + 1);
    }
    if (nFirst >= nEnd)
        return;

    // k * d = nQuot * D + nRem, carried from step to step; the minor offset is nQuot, plus one
    // when the remainder reaches half of D.
    const std::uint64_t nProduct = static_cast<std::uint64_t>(nFirst) * nMinorDist;
    std::uint64_t nQuot = nProduct == 0 ? 0 : nProduct / nSteps;
    std::uint64_t nRem = nProduct == 0 ? 0 : nProduct % nSteps;

    const std::int64_t nPenWidth = pen.nWidth;
    for (std::int64_t k = nFirst; k < nEnd; ++k) {
        const std::int64_t nMajor = nMajor0 + nMajorStep * k;
        const std::int64_t nOffset = static_cast<std::int64_t>(nQuot + (2 * nRem >= nSteps ? 1 : 0));
        const std::int64_t nMinor = nMinor0 + nMinorStep * nOffset;
        // The pen's pixels nMinor .. nMinor + width - 1, clipped to the surface.
        const std::int64_t nFrom = std::max<std::int64_t>(nMinor, 0);
        const std::int64_t nTo = std::min<std::int64_t>(nMinor + nPenWidth, nMinorLimit);
        for (std::int64_t nAt = nFrom; nAt < nTo; ++nAt) {
            const int x = static_cast<int>(bXMajor ? nMajor : nAt);
            const int y = static_cast<int>(bXMajor ? nAt : nMajor);
            surface.Scanline(y)[x] = pen.nPixel;
        }
        nRem += nMinorDist;
        if (nRem >= nSteps) {
            nRem -= nSteps;
            ++nQuot;
        }
    }
}

void DrawColumnPolyline(CSurface& surface, const Pen& pen, int nFirstX, std::span<const int> rows)
{
    if (surface.IsEmpty() || rows.size() < 2)
        return;
    const std::int64_t nWidth = surface.Width();
    const std::int64_t nHeight = surface.Height();
    // The pixels a wide pen adds below or to the right of each one.
    const std::int64_t nExtra = std::int64_t{pen.nWidth} - 1;
    Pixel* pBits = surface.Bits();
    const auto nPitch = static_cast<std::size_t>(nWidth);

    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        const std::int64_t x0 = std::int64_t{nFirstX} + static_cast<std::int64_t>(i);
        // A segment reaches at most one column on, and the pen nExtra columns beyond that.
        if (x0 + 1 + nExtra < 0)
            continue;
        if (x0 >= nWidth)
            break;
        const std::int64_t y0 = rows[i];
        const std::int64_t nDy = std::int64_t{rows[i + 1]} - y0;
        if (nDy >= -1 && nDy <= 1) {
            // One step along x: the start point alone, and for a wide pen the pixels below it.
            if (x0 < 0)
                continue;
            const std::int64_t nTop = std::max<std::int64_t>(y0, 0);
            const std::int64_t nBottom = std::min<std::int64_t>(y0 + nExtra + 1, nHeight);
            for (std::int64_t y = nTop; y < nBottom; ++y)
                pBits[static_cast<std::size_t>(y) * nPitch + static_cast<std::size_t>(x0)] = pen.nPixel;
            continue;
        }
        // Along y, |dy| steps; by DrawLine's rounding the first ceil(|dy| / 2) rows stay in the
        // start column and the rest move one column on; a wide pen adds the columns to the right.
        const std::int64_t nSteps = nDy < 0 ? -nDy : nDy;
        const std::int64_t nStep = nDy < 0 ? -1 : 1;
        const std::int64_t nMid = (nSteps + 1) / 2;
        std::int64_t nFirst = 0;
        std::int64_t nEnd = 0;
        if (nStep > 0) {
            nFirst = std::max<std::int64_t>(0, -y0);
            nEnd = std::min<std::int64_t>(nSteps, nHeight - y0);
        } else {
            nFirst = std::max<std::int64_t>(0, y0 - nHeight + 1);
            nEnd = std::min<std::int64_t>(nSteps, y0 + 1);
        }
        struct Run {
            std::int64_t nFrom, nTo, x;
        };
        const Run runs[2] = {{nFirst, std::min(nEnd, nMid), x0}, {std::max(nFirst, nMid), nEnd, x0 + 1}};
        for (const Run& run : runs) {
            const std::int64_t nRight = std::min<std::int64_t>(run.x + nExtra + 1, nWidth);
            for (std::int64_t x = std::max<std::int64_t>(run.x, 0); x < nRight; ++x) {
                Pixel* pColumn = pBits + static_cast<std::size_t>(x);
                for (std::int64_t k = run.nFrom; k < run.nTo; ++k)
                    pColumn[static_cast<std::size_t>(y0 + nStep * k) * nPitch] = pen.nPixel;
            }
        }
    }
}

void Blit(CSurface& dst, int nDstX, int nDstY, int nWidth, int nHeight, const CSurface& src,
          int nSrcX, int nSrcY, RasterOp op)
{
    if (dst.IsEmpty() || src.IsEmpty() || nWidth <= 0 || nHeight <= 0)
        return;
    // Clip the block against the destination, then what is left against the source.
    AxisSpan xDst = ClipSpan(nDstX, nWidth, dst.Width());
    AxisSpan yDst = ClipSpan(nDstY, nHeight, dst.Height());
    const AxisSpan xSrc = ClipSpan(std::int64_t{nSrcX} + xDst.nSkip, xDst.nKeep, src.Width());
    const AxisSpan ySrc = ClipSpan(std::int64_t{nSrcY} + yDst.nSkip, yDst.nKeep, src.Height());
    if (xSrc.nKeep <= 0 || ySrc.nKeep <= 0)
        return;
    const auto nDx = static_cast<int>(nDstX + xDst.nSkip + xSrc.nSkip);
    const auto nDy = static_cast<int>(nDstY + yDst.nSkip + ySrc.nSkip);
    const auto nSx = static_cast<int>(nSrcX + xDst.nSkip + xSrc.nSkip);
    const auto nSy = static_cast<int>(nSrcY + yDst.nSkip + ySrc.nSkip);
    const auto nW = static_cast<int>(xSrc.nKeep);
    const auto nH = static_cast<int>(ySrc.nKeep);

    for (int row = 0; row < nH; ++row) {
        Pixel* pDst = dst.Scanline(nDy + row) + nDx;
        const Pixel* pSrc = src.Scanline(nSy + row) + nSx;
        switch (op) {
        case RasterOp::Copy:
            std::copy(pSrc, pSrc + nW, pDst);
            break;
        case RasterOp::Or:
            for (int i = 0; i < nW; ++i)
                pDst[i] |= pSrc[i];
            break;
        }
    }
}

} // namespace raster
