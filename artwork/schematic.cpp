#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "artwork/line_art.h"
#include "artwork/palettes.h"
#include "artwork/pictures.h"

namespace artwork {
namespace {

// The geometry below is in the pixels of the picture at a scale of 1.
constexpr int kWidth = kSchematicSize.nWidth;
constexpr int kHeight = kSchematicSize.nHeight;
constexpr std::uint8_t kInk = std16::kBlack;
constexpr int kLeftWire = 11;
constexpr int kRightWire = 73;
constexpr int kTopWire = 1;
constexpr int kBottomWire = 128;

// The outline of the quarters of an ellipse given by fnPlace, each traced pixel by pixel. Its ends
// take no blocks: a block reaches down and right from its pixel, across the curve where the curve
// turns that way; the strokes that meet the outline bring their own.
template <class Place>
void StrokeEllipse(LineArt& art, int nRx, int nRy, std::span<const Offset> signs, Place fnPlace)
{
    const std::vector<Offset> quadrant = EllipseQuadrant(nRx, nRy);
    const long nRx2 = static_cast<long>(nRx) * nRx;
    const long nRy2 = static_cast<long>(nRy) * nRy;
    for (const Offset& sign : signs) {
        for (const Offset& point : quadrant) {
            // Steeper than 45 degrees where ry^2 x exceeds rx^2 y.
            const bool bSteep = nRy2 * point.dx > nRx2 * point.dy;
            art.Dot(fnPlace(sign.dx * point.dx, sign.dy * point.dy), bSteep);
        }
    }
}

// Three teeth on each side of the right wire between y = 12 and y = 29.
void DrawResistor(LineArt& art)
{
    constexpr std::array<Point, 8> kZigzag{{
        {kRightWire, 12}, {77, 13}, {69, 16}, {77, 19}, {69, 22}, {77, 25}, {69, 28}, {kRightWire, 29},
    }};
    std::array<Point, kZigzag.size()> points{};
    for (std::size_t i = 0; i < kZigzag.size(); ++i)
        points[i] = art.At(kZigzag[i]);
    art.Stroke(points);
}

// Four half-ellipses on the right wire from y = 53 to y = 77, bulging left to x = 68. Each loop
// starts on the row where the loop above ends and reaches as near the next loop's place as an
// even height allows (an ellipse's two halves are whole pixels apart), so that every join between
// two loops is one line's weight at any scale, and no loop drifts from its place. Returns the
// device row where the coil ends, where the wire below it starts.
int DrawInductor(LineArt& art)
{
    constexpr int kTop = 53;
    constexpr int kLoopHeight = 6;
    constexpr int kBulge = 5;
    constexpr std::array<Offset, 2> kLeftHalf{{{-1, -1}, {-1, 1}}};
    const int xWire = art.At(kRightWire);
    const int nRx = xWire - art.At(kRightWire - kBulge);
    int yTop = art.At(kTop);
    for (int nLoop = 0; nLoop < 4; ++nLoop) {
        const int nRy = (art.At(kTop + (nLoop + 1) * kLoopHeight) - yTop) / 2;
        const int yCentre = yTop + nRy;
        StrokeEllipse(art, nRx, nRy, kLeftHalf, [&](int dx, int dy) { return Point{xWire + dx, yCentre + dy}; });
        yTop += 2 * nRy;
    }
    return yTop;
}

// A circle of radius 10 centred on the left wire at y = 65, with one cycle of a sine inside.
void DrawSource(LineArt& art)
{
    constexpr int kCentreY = 65;
    constexpr int kRadius = 10;
    constexpr std::array<Offset, 4> kQuarters{{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};
    const Point centre = art.At(Point{kLeftWire, kCentreY});
    const int nRadius = centre.y - art.At(kCentreY - kRadius);
    StrokeEllipse(art, nRadius, nRadius, kQuarters,
                  [&](int dx, int dy) { return Point{centre.x + dx, centre.y + dy}; });

    constexpr int kPeriod = 14;
    constexpr double kAmplitude = 3.0;
    constexpr int kStartX = kLeftWire - kPeriod / 2;
    const int xStart = art.At(kStartX);
    const int nSteps = art.At(kStartX + kPeriod) - xStart;
    std::vector<Point> points;
    for (int i = 0; i <= nSteps; ++i) {
        const double dPhase = 2.0 * std::numbers::pi * i / nSteps;
        points.push_back(
            {xStart + i, centre.y - static_cast<int>(std::lround(kAmplitude * art.Scale() * std::sin(dPhase)))});
    }
    art.Stroke(points);
}

// A straight plate at y = 103 and, after a gap, an arched plate from y = 108 at its middle to
// y = 110 at its ends; both span x = 65 to 81.
void DrawCapacitor(LineArt& art)
{
    constexpr int kHalfWidth = 8;
    constexpr int kArchTop = 108;
    constexpr double kArchRise = 2.0;
    art.Line({kRightWire - kHalfWidth, 103}, {kRightWire + kHalfWidth, 103});

    const int xMiddle = art.At(kRightWire);
    const int xLeft = art.At(kRightWire - kHalfWidth);
    const int xRight = art.At(kRightWire + kHalfWidth);
    const int yTop = art.At(kArchTop);
    std::vector<Point> points;
    for (int x = xLeft; x <= xRight; ++x) {
        const int dx = x - xMiddle;
        const double dFraction = static_cast<double>(dx) / (dx < 0 ? xMiddle - xLeft : xRight - xMiddle);
        points.push_back({x, yTop + static_cast<int>(std::lround(kArchRise * art.Scale() * dFraction * dFraction))});
    }
    art.Stroke(points);
}

} // namespace

IndexedImage DrawSchematic(double dScale)
{
    IndexedImage image(ScaledSide(kWidth, dScale), ScaledSide(kHeight, dScale), std16::kWhite);
    LineArt art(image, dScale, kInk);
    art.Line({kLeftWire, kTopWire}, {kRightWire, kTopWire});
    art.Line({kLeftWire, kBottomWire}, {kRightWire, kBottomWire});
    // The left wire runs to the source's circle; the right wire runs between the elements.
    art.Line({kLeftWire, kTopWire}, {kLeftWire, 55});
    art.Line({kLeftWire, 75}, {kLeftWire, kBottomWire});
    art.Line({kRightWire, kTopWire}, {kRightWire, 12});
    art.Line({kRightWire, 29}, {kRightWire, 53});
    art.Line({kRightWire, 108}, {kRightWire, kBottomWire});
    DrawResistor(art);
    // The wire to the capacitor starts where the coil ends, a row above y = 77 at some scales.
    const std::array<Point, 2> belowCoil{{{art.At(kRightWire), DrawInductor(art)}, art.At(Point{kRightWire, 103})}};
    art.Stroke(belowCoil);
    DrawSource(art);
    DrawCapacitor(art);
    return image;
}

} // namespace artwork
