#include <algorithm>
#include <cmath>
#include <numbers>

#include "artwork/line_art.h"
#include "artwork/palettes.h"
#include "artwork/pictures.h"

namespace artwork {
namespace {

struct Box {
    int nLeft;
    int nTop;
    int nRight; // included
    int nBottom; // included
};

// Whether (x, y) lies in the box with its corners rounded off by nRadius pixels.
[[nodiscard]] bool InRoundedBox(const Box& box, int nRadius, int x, int y)
{
    if (x < box.nLeft || x > box.nRight || y < box.nTop || y > box.nBottom)
        return false;
    const int dx = std::min(x - box.nLeft, box.nRight - x);
    const int dy = std::min(y - box.nTop, box.nBottom - y);
    if (dx >= nRadius || dy >= nRadius)
        return true;
    const double ex = nRadius - dx - 0.5;
    const double ey = nRadius - dy - 0.5;
    return ex * ex + ey * ey <= (nRadius - 0.5) * (nRadius - 0.5);
}

// A line drawn with a square pen nWidth pixels across, centred on the 1-pixel line from a to b
// (both ends included); a pen of even width leans right and down.
void ThickLine(IndexedImage& image, Point a, Point b, int nWidth, std::uint8_t nIndex)
{
    const int nFirst = -(nWidth - 1) / 2;
    for (int dy = nFirst; dy < nFirst + nWidth; ++dy)
        for (int dx = nFirst; dx < nFirst + nWidth; ++dx)
            image.Line(a.x + dx, a.y + dy, b.x + dx, b.y + dy, nIndex);
}

// Whether every opaque pixel of the icon, placed nOffset pixels right of and below the corner, lies
// wholly inside the circle of dRadius round (dCentre, dCentre).
[[nodiscard]] bool InsideCircle(const IconImage& icon, int nOffset, double dCentre, double dRadius)
{
    for (int y = 0; y < icon.mask.Height(); ++y)
        for (int x = 0; x < icon.mask.Width(); ++x) {
            if (icon.mask.At(x, y) != 0)
                continue;
            const double dx = std::max(std::abs(nOffset + x - dCentre), std::abs(nOffset + x + 1 - dCentre));
            const double dy = std::max(std::abs(nOffset + y - dCentre), std::abs(nOffset + y + 1 - dCentre));
            if (dx * dx + dy * dy > dRadius * dRadius)
                return false;
        }
    return true;
}

} // namespace

IconImage DrawMaskableIcon(int nSide)
{
    const double dCentre = nSide / 2.0;
    const double dRadius = kMaskableSafeDiameter * nSide / 2.0;
    // No icon wider than the circle fits in it; from there down, the first side that fits is taken,
    // of the same parity as nSide so that the icon sits exactly in the middle.
    int nIconSide = static_cast<int>(kMaskableSafeDiameter * nSide);
    nIconSide -= (nSide - nIconSide) % 2;
    IconImage icon = DrawScopeIcon(nIconSide);
    while (nIconSide - 2 >= kSmallestIconSide &&
           !InsideCircle(icon, (nSide - nIconSide) / 2, dCentre, dRadius)) {
        nIconSide -= 2;
        icon = DrawScopeIcon(nIconSide);
    }

    IconImage maskable{IndexedImage(nSide, nSide, kIconGround), IndexedImage(nSide, nSide, 0)};
    const int nOffset = (nSide - nIconSide) / 2;
    for (int y = 0; y < nIconSide; ++y)
        for (int x = 0; x < nIconSide; ++x)
            if (icon.mask.At(x, y) == 0)
                maskable.colour.Set(nOffset + x, nOffset + y, icon.colour.At(x, y));
    return maskable;
}

IconImage DrawScopeIcon(int nSide)
{
    // Every measure is given for 32 pixels and scaled, rounding halves away from zero.
    const double dScale = nSide / 32.0;
    const auto Scaled = [dScale](double dValue) { return static_cast<int>(std::lround(dValue * dScale)); };
    const int nLine = std::max(1, Scaled(1.0));

    const Box bezel{Scaled(1.0), Scaled(3.0), nSide - 1 - Scaled(1.0), nSide - 1 - Scaled(3.0)};
    const int nRadius = std::max(1, Scaled(2.0));
    const int nInset = Scaled(3.0);
    const Box screen{bezel.nLeft + nInset, bezel.nTop + nInset, bezel.nRight - nInset, bezel.nBottom - nInset};

    // Small sizes leave no room for both bevels and the bezel between them; the screen then sits
    // flush in the bezel.
    const bool bSunkenRing = nInset >= 3 * nLine;
    const Box ring{screen.nLeft - nLine, screen.nTop - nLine, screen.nRight + nLine, screen.nBottom + nLine};

    IconImage icon{IndexedImage(nSide, nSide, std16::kBlack), IndexedImage(nSide, nSide, 1)};
    const double dMidX = (bezel.nLeft + bezel.nRight) / 2.0;
    const double dMidY = (bezel.nTop + bezel.nBottom) / 2.0;
    for (int y = 0; y < nSide; ++y) {
        for (int x = 0; x < nSide; ++x) {
            if (!InRoundedBox(bezel, nRadius, x, y))
                continue;
            icon.mask.Set(x, y, 0);
            // The outer bevel is lit from the top left; the screen sits in a sunken one.
            const bool bOuterEdge = !InRoundedBox(bezel, nRadius, x - nLine, y) ||
                                    !InRoundedBox(bezel, nRadius, x + nLine, y) ||
                                    !InRoundedBox(bezel, nRadius, x, y - nLine) ||
                                    !InRoundedBox(bezel, nRadius, x, y + nLine);
            const bool bUpperLeft =
                (x - dMidX) / (bezel.nRight - bezel.nLeft) + (y - dMidY) / (bezel.nBottom - bezel.nTop) < 0;
            std::uint8_t nColour = std16::kLightGrey;
            if (bOuterEdge)
                nColour = bUpperLeft ? std16::kWhite : std16::kDarkGrey;
            else if (InRoundedBox(screen, 0, x, y))
                nColour = std16::kBlack;
            else if (bSunkenRing && InRoundedBox(ring, 0, x, y))
                nColour = (x < screen.nLeft || y < screen.nTop) ? std16::kDarkGrey : std16::kWhite;
            icon.colour.Set(x, y, nColour);
        }
    }

    // The grid and the trace are drawn into a picture of the screen's own size, which clips them to
    // the screen.
    const int nScreenWidth = screen.nRight - screen.nLeft + 1;
    const int nScreenHeight = screen.nBottom - screen.nTop + 1;
    IndexedImage picture(nScreenWidth, nScreenHeight, std16::kBlack);

    // A grid of four by four divisions, or just the centre lines on a small screen, in lines half
    // as heavy as the trace.
    const int nGridLine = std::max(1, nLine / 2);
    const int nDivisions = nScreenWidth >= 20 ? 4 : 2;
    for (int i = 1; i < nDivisions; ++i) {
        const int x = nScreenWidth * i / nDivisions;
        const int y = nScreenHeight * i / nDivisions;
        ThickLine(picture, {x, 0}, {x, nScreenHeight - 1}, nGridLine, std16::kDarkGreen);
        ThickLine(picture, {0, y}, {nScreenWidth - 1, y}, nGridLine, std16::kDarkGreen);
    }

    // One cycle of the trace, sampled at the pixel centres so that its two halves mirror each other.
    const double dAmplitude = (nScreenHeight - 1) * 0.35;
    const double dCentre = (nScreenHeight - 1) / 2.0;
    const auto TracePoint = [&](int x) {
        const double dPhase = 2.0 * std::numbers::pi * (x + 0.5) / nScreenWidth;
        return Point{x, static_cast<int>(std::lround(dCentre - dAmplitude * std::sin(dPhase)))};
    };
    for (int x = 1; x < nScreenWidth; ++x)
        ThickLine(picture, TracePoint(x - 1), TracePoint(x), nLine, std16::kWhite);

    for (int y = 0; y < nScreenHeight; ++y)
        for (int x = 0; x < nScreenWidth; ++x)
            icon.colour.Set(screen.nLeft + x, screen.nTop + y, picture.At(x, y));
    return icon;
}

} // namespace artwork
