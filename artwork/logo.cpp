#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <utility>
#include <vector>

#include "artwork/line_art.h"
#include "artwork/palettes.h"
#include "artwork/pictures.h"

namespace artwork {
namespace {

constexpr int kWidth = kLogoSize.nWidth;
constexpr int kHeight = kLogoSize.nHeight;

struct Vec {
    double x;
    double y;
};

using Path = std::vector<Vec>;

// An elliptical arc from angle dFrom to dTo in degrees, counter-clockwise on screen for dTo > dFrom
// (0 points right, 90 up).
Path Arc(Vec centre, double dRx, double dRy, double dFrom, double dTo)
{
    constexpr int kSteps = 24;
    Path path;
    for (int i = 0; i <= kSteps; ++i) {
        const double dAngle = (dFrom + (dTo - dFrom) * i / kSteps) * std::numbers::pi / 180.0;
        path.push_back({centre.x + dRx * std::cos(dAngle), centre.y - dRy * std::sin(dAngle)});
    }
    return path;
}

// A grey picture in floating point, painted by anti-aliased strokes of a given width: each pixel
// takes the share of its 8 x 8 sample points that lie within half a stroke width of the path. Paths
// and widths are in the logo's pixels at a scale of 1; the canvas may have dScale device pixels to
// each of those. It knows nothing of palettes; DrawLogo maps its levels to the logo's greys.
class GreyCanvas {
public:
    GreyCanvas(int nWidth, int nHeight, double dScale)
        : m_nWidth(nWidth), m_nHeight(nHeight), m_dScale(dScale),
          m_vdLevels(static_cast<std::size_t>(nWidth) * nHeight, 0.0)
    {
    }

    [[nodiscard]] double& At(int x, int y) { return m_vdLevels[static_cast<std::size_t>(y) * m_nWidth + x]; }

    void Stroke(std::span<const Path> paths, double dWidth, double dLevel)
    {
        const double dReach = dWidth / 2.0;
        const std::vector<Segment> vecSegments = SegmentsOf(paths, dReach);
        std::vector<const Segment*> vecInRow;
        std::vector<const Segment*> vecNear;
        for (int y = 0; y < m_nHeight; ++y) {
            // Only segments whose reach touches the pixel can cover one of its samples: those that
            // touch its row first, then those that touch the pixel itself.
            const Box row{0.0, y / m_dScale, m_nWidth / m_dScale, (y + 1) / m_dScale};
            vecInRow.clear();
            for (const Segment& segment : vecSegments)
                if (segment.reach.Meets(row))
                    vecInRow.push_back(&segment);
            for (int x = 0; x < m_nWidth; ++x) {
                const Box pixel{x / m_dScale, y / m_dScale, (x + 1) / m_dScale, (y + 1) / m_dScale};
                vecNear.clear();
                for (const Segment* pSegment : vecInRow)
                    if (pSegment->reach.Meets(pixel))
                        vecNear.push_back(pSegment);
                if (vecNear.empty())
                    continue;
                const double dCoverage =
                    static_cast<double>(SamplesCovered(vecNear, x, y, 0, 0, kSamples, dReach)) / (kSamples * kSamples);
                At(x, y) += (dLevel - At(x, y)) * dCoverage;
            }
        }
    }

private:
    static constexpr int kSamples = 8;

    struct Box {
        double x0;
        double y0;
        double x1;
        double y1;
        [[nodiscard]] bool Meets(const Box& other) const
        {
            return other.x1 >= x0 && other.x0 <= x1 && other.y1 >= y0 && other.y0 <= y1;
        }
    };

    struct Segment {
        Vec a;
        Vec b;
        Box reach; // the segment's bounds grown by the stroke's reach
    };

    [[nodiscard]] static std::vector<Segment> SegmentsOf(std::span<const Path> paths, double dReach)
    {
        std::vector<Segment> vecSegments;
        for (const Path& path : paths) {
            for (std::size_t i = 0; i + 1 < path.size(); ++i) {
                const Vec a = path[i];
                const Vec b = path[i + 1];
                vecSegments.push_back({a, b,
                                       {std::min(a.x, b.x) - dReach, std::min(a.y, b.y) - dReach,
                                        std::max(a.x, b.x) + dReach, std::max(a.y, b.y) + dReach}});
            }
        }
        return vecSegments;
    }

    // A relative distance far beyond the rounding error of any distance here: the shortcuts decide
    // only what lies at least this much inside or outside the reach, and leave the rest to the
    // distance itself, so that every sample is covered exactly when its distance says so.
    static constexpr double kHair = 1e-9;

    // The offset from the point to the nearest point of the segment.
    [[nodiscard]] static Vec Offset(const Segment& segment, Vec point)
    {
        const Vec a = segment.a;
        const Vec b = segment.b;
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        const double dLength2 = dx * dx + dy * dy;
        const double t =
            dLength2 == 0.0 ? 0.0 : std::clamp(((point.x - a.x) * dx + (point.y - a.y) * dy) / dLength2, 0.0, 1.0);
        return {point.x - (a.x + t * dx), point.y - (a.y + t * dy)};
    }

    // Whether the point lies within dReach of one of the segments: the length of the offset from
    // the nearest, by std::hypot, at most dReach. The
    // squared offset settles every point but those within a hair of the reach at a fraction of
    // hypot's cost; those few take hypot itself.
    [[nodiscard]] static bool IsWithin(std::span<const Segment* const> segments, Vec point, double dReach)
    {
        const double dSurelyIn = dReach * (1.0 - kHair);
        const double dSurelyOut = dReach * (1.0 + kHair);
        double dBest = 1e9;
        for (const Segment* pSegment : segments) {
            const auto [ex, ey] = Offset(*pSegment, point);
            const double dSquared = ex * ex + ey * ey;
            if (dSquared <= dSurelyIn * dSurelyIn)
                return true;
            if (dSquared <= dSurelyOut * dSurelyOut)
                dBest = std::min(dBest, std::hypot(ex, ey));
        }
        return dBest <= dReach;
    }

    // How many of the samples of a square block of the pixel (nSide x nSide of them, from sample
    // (sx, sy)) lie within dReach of the segments. No sample lies farther from a segment than the
    // block's centre does plus the distance from the centre to a corner sample, nor nearer than
    // that minus it: a segment that reaches all of them covers the block, one that reaches none is
    // left out, and a block that neither settles is counted by its four quarters, down to single
    // samples. Each level keeps its segments in its own list of m_avecNear.
    [[nodiscard]] int SamplesCovered(std::span<const Segment* const> segments, int x, int y, int sx, int sy, int nSide,
                                     double dReach, std::size_t nLevel = 0)
    {
        const double dHalf = nSide / 2.0;
        const Vec centre{(x + (sx + dHalf) / kSamples) / m_dScale, (y + (sy + dHalf) / kSamples) / m_dScale};
        if (nSide == 1)
            return IsWithin(segments, centre, dReach) ? 1 : 0;
        const double dCorner = std::hypot(dHalf - 0.5, dHalf - 0.5) / kSamples / m_dScale;
        std::vector<const Segment*>& vecNear = m_avecNear[nLevel];
        vecNear.clear();
        for (const Segment* pSegment : segments) {
            const Vec offset = Offset(*pSegment, centre);
            const double dCentre = std::hypot(offset.x, offset.y);
            if (dCentre + dCorner < dReach * (1.0 - kHair))
                return nSide * nSide;
            if (dCentre - dCorner <= dReach * (1.0 + kHair))
                vecNear.push_back(pSegment);
        }
        if (vecNear.empty())
            return 0;
        const int nQuarter = nSide / 2;
        int nCovered = 0;
        for (const auto& [dx, dy] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}})
            nCovered += SamplesCovered(vecNear, x, y, sx + dx * nQuarter, sy + dy * nQuarter, nQuarter, dReach, nLevel + 1);
        return nCovered;
    }

    // One list of segments for each level of SamplesCovered: 8, 4 and 2 samples across.
    std::array<std::vector<const Segment*>, 3> m_avecNear;
    int m_nWidth;
    int m_nHeight;
    double m_dScale;
    std::vector<double> m_vdLevels;
};

// Where the letters stand: lower-case letters between the baseline and the x-height, the capital
// up to the cap height.
constexpr double kBase = 18.6;
constexpr double kXTop = 10.4;
constexpr double kCapTop = 5.6;
constexpr double kBowl = (kBase - kXTop) / 2.0;
constexpr double kMid = kXTop + kBowl;
constexpr double kStroke = 1.9;
constexpr double kLetterGap = 2.9; // between the ink of neighbouring letters

struct Glyph {
    std::vector<Path> paths; // stroke centre lines, starting at x = 0
    double dWidth;           // from the leftmost to the rightmost centre line
};

Glyph LetterS()
{
    constexpr double kUpperRy = 3.0;
    constexpr double kLowerRy = (kBase - kCapTop) / 2.0 - kUpperRy;
    Path path = Arc({3.8, kCapTop + kUpperRy}, 3.5, kUpperRy, 28.0, 270.0);
    const Path lower = Arc({3.8, kBase - kLowerRy}, 3.9, kLowerRy, 90.0, -152.0);
    path.insert(path.end(), lower.begin() + 1, lower.end());
    return {{path}, 7.7};
}

Glyph LetterI()
{
    return {{{{0.0, kXTop}, {0.0, kBase}}, {{0.0, kCapTop + 0.6}, {0.0, kCapTop + 0.9}}}, 0.0};
}

Glyph LetterN()
{
    Path arch = Arc({3.3, kMid - 0.4}, 3.3, kBowl - 0.4, 180.0, 0.0);
    arch.push_back({6.6, kBase});
    return {{{{0.0, kXTop}, {0.0, kBase}}, arch}, 6.6};
}

Glyph LetterO()
{
    return {{Arc({3.9, kMid}, 3.9, kBowl, 0.0, 360.0)}, 7.8};
}

Glyph LetterR()
{
    return {{{{0.0, kXTop}, {0.0, kBase}}, Arc({3.6, kMid + 0.4}, 3.6, kBowl - 0.4, 180.0, 62.0)}, 5.3};
}

Glyph LetterA()
{
    return {{Arc({3.8, kMid}, 3.8, kBowl, 0.0, 360.0), {{7.6, kXTop}, {7.6, kBase}}}, 7.6};
}

// The word "Sinora" in a geometric sans, centred across the badge.
std::vector<Path> Lettering()
{
    const std::array<Glyph, 6> word{LetterS(), LetterI(), LetterN(), LetterO(), LetterR(), LetterA()};
    double dWordWidth = -kLetterGap;
    for (const Glyph& glyph : word)
        dWordWidth += glyph.dWidth + kStroke + kLetterGap;
    double x = (kWidth - dWordWidth) / 2.0 + kStroke / 2.0;
    std::vector<Path> paths;
    for (const Glyph& glyph : word) {
        for (Path path : glyph.paths) {
            for (Vec& point : path)
                point.x += x;
            paths.push_back(path);
        }
        x += glyph.dWidth + kStroke + kLetterGap;
    }
    return paths;
}

// Two cycles of a sine under the word, like a trace on a screen.
Path Wave()
{
    Path path;
    constexpr double kLeft = 8.0;
    constexpr double kRight = kWidth - 8.0;
    constexpr double kCentre = 24.6;
    constexpr double kAmplitude = 2.6;
    constexpr int kSteps = 160;
    for (int i = 0; i <= kSteps; ++i) {
        const double t = static_cast<double>(i) / kSteps;
        path.push_back({kLeft + t * (kRight - kLeft), kCentre - kAmplitude * std::sin(4.0 * std::numbers::pi * t)});
    }
    return path;
}

// The three pixels of each corner that the window shows through.
constexpr std::array<std::array<int, 2>, 12> kKeyPixels{{
    {0, 0}, {1, 0}, {0, 1},
    {77, 0}, {78, 0}, {78, 1},
    {0, 30}, {0, 31}, {1, 31},
    {78, 30}, {77, 31}, {78, 31},
}};

[[nodiscard]] bool IsKey(int x, int y)
{
    return std::any_of(kKeyPixels.begin(), kKeyPixels.end(),
                       [x, y](const std::array<int, 2>& key) { return key[0] == x && key[1] == y; });
}

[[nodiscard]] std::uint8_t NearestGrey(double dLevel)
{
    const long nIndex = std::lround((dLevel - 4.0) / 8.0);
    return static_cast<std::uint8_t>(std::clamp(nIndex, 0L, static_cast<long>(kLogoGreys - 1)));
}

} // namespace

IndexedImage DrawLogo(double dScale)
{
    const int nWidth = ScaledSide(kWidth, dScale);
    const int nHeight = ScaledSide(kHeight, dScale);
    // A device pixel belongs to the pixel of the 1x logo that its centre falls in.
    const auto IsInside = [&](int x, int y) {
        if (x < 0 || x >= nWidth || y < 0 || y >= nHeight)
            return false;
        return !IsKey(static_cast<int>((x + 0.5) / dScale), static_cast<int>((y + 0.5) / dScale));
    };

    GreyCanvas canvas(nWidth, nHeight, dScale);
    // A dark screen-like badge, lighter at the top.
    for (int y = 0; y < nHeight; ++y) {
        const double yLogo = (y + 0.5) / dScale - 0.5;
        for (int x = 0; x < nWidth; ++x)
            canvas.At(x, y) = 64.0 - 40.0 * yLogo / (kHeight - 1);
    }

    const std::array<Path, 1> wave{Wave()};
    canvas.Stroke(wave, 1.5, 172.0);
    canvas.Stroke(Lettering(), kStroke, 244.0);

    // A bevel as heavy as the picture's lines along the rounded edge: light where it faces up or
    // left.
    const int nBevel = LineWeight(dScale);
    IndexedImage image(nWidth, nHeight, kLogoKey);
    for (int y = 0; y < nHeight; ++y) {
        for (int x = 0; x < nWidth; ++x) {
            if (!IsInside(x, y))
                continue;
            double dLevel = canvas.At(x, y);
            const bool bEdgeUpLeft = !IsInside(x - nBevel, y) || !IsInside(x, y - nBevel);
            const bool bEdgeDownRight = !IsInside(x + nBevel, y) || !IsInside(x, y + nBevel);
            if (bEdgeUpLeft && !bEdgeDownRight)
                dLevel = 108.0;
            else if (bEdgeDownRight)
                dLevel = 4.0;
            image.Set(x, y, NearestGrey(dLevel));
        }
    }
    return image;
}

} // namespace artwork
