#include "raster/operations.h"

#include <algorithm>
#include <cstdint>

namespace raster {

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

namespace {

// The minor offset of step k of a line of nSteps steps and minor distance nMinorDist: the nearest
// whole number to k d / D, halves taken away from the start point. k and d are below 2^32, so
// their product fits 64 bits.
[[nodiscard]] std::int64_t MinorOffset(std::uint64_t k, std::uint64_t nMinorDist, std::uint64_t nSteps)
{
    const std::uint64_t nProduct = k * nMinorDist;
    return static_cast<std::int64_t>(nProduct / nSteps + (2 * (nProduct % nSteps) >= nSteps ? 1 : 0));
}

// The line drawn with a square nib n pixels wide, one major coordinate m of the surface at a time.
// The squares that reach m are those of the steps whose pixel lies at m - n + 1 .. m along the
// major axis: a run of steps, over which the minor offset moves monotonically by at most one a
// step. So the pixels set at m are one run, from the lesser of the minor coordinates at the ends
// of that run of steps to n - 1 past the greater, and each major coordinate costs two divisions.
void DrawSquareNibLine(CSurface& surface, const Pen& pen, std::int64_t nMajor0, std::int64_t nMinor0,
                       std::int64_t nMajorStep, std::int64_t nMinorStep, std::uint64_t nSteps,
                       std::uint64_t nMinorDist, bool bXMajor)
{
    const std::int64_t nMajorLimit = bXMajor ? surface.Width() : surface.Height();
    const std::int64_t nMinorLimit = bXMajor ? surface.Height() : surface.Width();
    const std::int64_t nPen = pen.nWidth;
    const auto nLastStep = static_cast<std::int64_t>(nSteps) - 1;
    // The major coordinates that some square reaches, clipped to the surface.
    const std::int64_t nLowest = nMajorStep > 0 ? nMajor0 : nMajor0 - nLastStep;
    const std::int64_t nFrom = std::max<std::int64_t>(nLowest, 0);
    const std::int64_t nTo = std::min<std::int64_t>(nLowest + nLastStep + nPen, nMajorLimit);
    for (std::int64_t m = nFrom; m < nTo; ++m) {
        // Steps k whose pixel nMajor0 + step k lies in m - n + 1 .. m.
        const std::int64_t nNear = nMajorStep > 0 ? m - nPen + 1 - nMajor0 : nMajor0 - m;
        const std::int64_t nFirstStep = std::max<std::int64_t>(nNear, 0);
        const std::int64_t nLast = std::min<std::int64_t>(nNear + nPen - 1, nLastStep);
        if (nFirstStep > nLast)
            continue;
        const std::int64_t nMinorA = nMinor0 + nMinorStep * MinorOffset(static_cast<std::uint64_t>(nFirstStep), nMinorDist, nSteps);
        const std::int64_t nMinorB = nMinor0 + nMinorStep * MinorOffset(static_cast<std::uint64_t>(nLast), nMinorDist, nSteps);
        const std::int64_t nRunFrom = std::max<std::int64_t>(std::min(nMinorA, nMinorB), 0);
        const std::int64_t nRunTo = std::min<std::int64_t>(std::max(nMinorA, nMinorB) + nPen, nMinorLimit);
        for (std::int64_t nAt = nRunFrom; nAt < nRunTo; ++nAt) {
            const int x = static_cast<int>(bXMajor ? m : nAt);
            const int y = static_cast<int>(bXMajor ? nAt : m);
            surface.Scanline(y)[x] = pen.nPixel;
        }
    }
}

} // namespace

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
    if (pen.eNib == Nib::Square && pen.nWidth > 1) {
        DrawSquareNibLine(surface, pen, nMajor0, nMinor0, nMajorStep, nMinorStep, nSteps, nMinorDist, bXMajor);
        return;
    }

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

} // namespace raster
