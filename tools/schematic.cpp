#include <array>
#include <cmath>
#include <span>
#include <numbers>

#include "tools/palettes.h"
#include "tools/pictures.h"

namespace picgen {
namespace {

constexpr std::uint8_t kInk = std16::kBlack;
constexpr int kLeftWire = 11;
constexpr int kRightWire = 73;
constexpr int kTopWire = 1;
constexpr int kBottomWire = 128;

struct Point {
    int x;
    int y;
};

void Polyline(IndexedImage& image, std::span<const Point> points)
{
    for (std::size_t i = 1; i < points.size(); ++i)
        image.Line(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, kInk);
}

// Three teeth on each side of the right wire between y = 12 and y = 29.
void DrawResistor(IndexedImage& image)
{
    constexpr std::array<Point, 8> kZigzag{{
        {kRightWire, 12}, {77, 13}, {69, 16}, {77, 19}, {69, 22}, {77, 25}, {69, 28}, {kRightWire, 29},
    }};
    Polyline(image, kZigzag);
}

// Four half-ellipses on the right wire from y = 53 to y = 77, bulging left to x = 68.
void DrawInductor(IndexedImage& image)
{
    constexpr int kTop = 53;
    constexpr int kLoopHeight = 6;
    constexpr int kBulge = 5;
    const auto quadrant = EllipseQuadrant(kBulge, kLoopHeight / 2);
    for (int nLoop = 0; nLoop < 4; ++nLoop) {
        const int yCentre = kTop + nLoop * kLoopHeight + kLoopHeight / 2;
        for (const Offset& point : quadrant) {
            image.Set(kRightWire - point.dx, yCentre - point.dy, kInk);
            image.Set(kRightWire - point.dx, yCentre + point.dy, kInk);
        }
    }
}

// A circle of radius 10 centred on the left wire at y = 65, with one cycle of a sine inside.
void DrawSource(IndexedImage& image)
{
    constexpr int kCentreY = 65;
    constexpr int kRadius = 10;
    for (const Offset& point : EllipseQuadrant(kRadius, kRadius)) {
        image.Set(kLeftWire - point.dx, kCentreY - point.dy, kInk);
        image.Set(kLeftWire + point.dx, kCentreY - point.dy, kInk);
        image.Set(kLeftWire - point.dx, kCentreY + point.dy, kInk);
        image.Set(kLeftWire + point.dx, kCentreY + point.dy, kInk);
    }

    constexpr int kPeriod = 14;
    constexpr double kAmplitude = 3.0;
    constexpr int kStartX = kLeftWire - kPeriod / 2;
    Point previous{kStartX, kCentreY};
    for (int i = 1; i <= kPeriod; ++i) {
        const double dPhase = 2.0 * std::numbers::pi * i / kPeriod;
        const Point next{kStartX + i, kCentreY - static_cast<int>(std::lround(kAmplitude * std::sin(dPhase)))};
        image.Line(previous.x, previous.y, next.x, next.y, kInk);
        previous = next;
    }
}

// A straight plate at y = 103 and, after a gap, an arched plate from y = 108 at its middle to
// y = 110 at its ends; both span x = 65 to 81.
void DrawCapacitor(IndexedImage& image)
{
    constexpr int kHalfWidth = 8;
    constexpr int kArchTop = 108;
    constexpr double kArchRise = 2.0;
    image.Line(kRightWire - kHalfWidth, 103, kRightWire + kHalfWidth, 103, kInk);
    for (int dx = -kHalfWidth; dx <= kHalfWidth; ++dx) {
        const double dFraction = static_cast<double>(dx) / kHalfWidth;
        image.Set(kRightWire + dx, kArchTop + static_cast<int>(std::lround(kArchRise * dFraction * dFraction)), kInk);
    }
}

} // namespace

IndexedImage DrawSchematic()
{
    IndexedImage image(83, 130, std16::kWhite);
    image.Line(kLeftWire, kTopWire, kRightWire, kTopWire, kInk);
    image.Line(kLeftWire, kBottomWire, kRightWire, kBottomWire, kInk);
    // The left wire stops at the source's circle; the right wire runs between the elements.
    image.Line(kLeftWire, kTopWire, kLeftWire, 54, kInk);
    image.Line(kLeftWire, 76, kLeftWire, kBottomWire, kInk);
    image.Line(kRightWire, kTopWire, kRightWire, 12, kInk);
    image.Line(kRightWire, 29, kRightWire, 53, kInk);
    image.Line(kRightWire, 77, kRightWire, 103, kInk);
    image.Line(kRightWire, 108, kRightWire, kBottomWire, kInk);
    DrawResistor(image);
    DrawInductor(image);
    DrawSource(image);
    DrawCapacitor(image);
    return image;
}

} // namespace picgen
