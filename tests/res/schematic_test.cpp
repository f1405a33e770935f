#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "artwork/line_art.h"
#include "artwork/palettes.h"
#include "artwork/pictures.h"
#include "tests/res/palettes.h"
#include "tests/res/picture_file.h"

namespace {

constexpr int kWidth = 83;
constexpr int kHeight = 130;

// A rectangle of pixels, both corners included.
struct Box {
    const char* szName;
    int x0;
    int y0;
    int x1;
    int y1;
    [[nodiscard]] bool Holds(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

// The wires and the capacitor's straight plate, 1 pixel wide and unbroken. The wires stop where an
// element takes over.
constexpr std::array<Box, 9> kLines{{
    {"top wire", 11, 1, 73, 1},
    {"bottom wire", 11, 128, 73, 128},
    {"left wire above the source", 11, 1, 11, 54},
    {"left wire below the source", 11, 76, 11, 128},
    {"right wire above the resistor", 73, 1, 73, 11},
    {"right wire from resistor to inductor", 73, 30, 73, 52},
    {"right wire from inductor to capacitor", 73, 78, 73, 102},
    {"capacitor's straight plate", 65, 103, 81, 103},
    {"right wire below the capacitor", 73, 111, 73, 128},
}};

// The elements: each draws only inside its box and reaches every side of it.
constexpr std::array<Box, 4> kElements{{
    {"resistor", 69, 12, 77, 29},
    {"inductor", 68, 53, 73, 77},
    {"source", 1, 55, 21, 75},
    {"capacitor's arched plate", 65, 108, 81, 110},
}};

constexpr int kSourceX = 11;
constexpr int kSourceY = 65;

class SchematicTest : public testing::Test {
protected:
    [[nodiscard]] bool Black(int x, int y) const { return m_dib.Colour(x, y) == restest::kBlack; }

    // Separate stretches of black in column x from y0 to y1.
    [[nodiscard]] int RunsInColumn(int x, int y0, int y1) const
    {
        int nRuns = 0;
        for (int y = y0; y <= y1; ++y)
            if (Black(x, y) && (y == y0 || !Black(x, y - 1)))
                ++nRuns;
        return nRuns;
    }

    const restest::Dib m_dib = restest::LoadBmp("bitmap_129.bmp").dib;
};

TEST_F(SchematicTest, OnlyPureBlackAndPureWhite)
{
    ASSERT_EQ(m_dib.nWidth, kWidth);
    ASSERT_EQ(m_dib.nHeight, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const std::uint8_t nIndex = m_dib.Index(x, y);
            ASSERT_TRUE((nIndex == 0 && m_dib.Colour(x, y) == restest::kBlack) ||
                        (nIndex == 15 && m_dib.Colour(x, y) == restest::kWhite))
                << "(" << x << ", " << y << ") has index " << int{nIndex};
        }
}

TEST_F(SchematicTest, OuterRowsAndColumnsStayWhite)
{
    for (int x = 0; x < kWidth; ++x) {
        EXPECT_FALSE(Black(x, 0)) << "row 0 at x = " << x;
        EXPECT_FALSE(Black(x, kHeight - 1)) << "row 129 at x = " << x;
    }
    for (int y = 0; y < kHeight; ++y) {
        EXPECT_FALSE(Black(0, y)) << "column 0 at y = " << y;
        EXPECT_FALSE(Black(kWidth - 1, y)) << "column 82 at y = " << y;
    }
}

TEST_F(SchematicTest, WiresAndPlateAreUnbroken)
{
    for (const Box& line : kLines)
        for (int y = line.y0; y <= line.y1; ++y)
            for (int x = line.x0; x <= line.x1; ++x)
                EXPECT_TRUE(Black(x, y)) << line.szName << " missing (" << x << ", " << y << ")";
}

TEST_F(SchematicTest, EveryLineIsAtItsCoordinates)
{
    int nStray = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const auto Holds = [x, y](const Box& box) { return box.Holds(x, y); };
            if (Black(x, y) && std::none_of(kLines.begin(), kLines.end(), Holds) &&
                std::none_of(kElements.begin(), kElements.end(), Holds) && nStray++ < 10)
                ADD_FAILURE() << "black pixel (" << x << ", " << y << ") on no wire and in no element";
        }
    EXPECT_EQ(nStray, 0);

    for (const Box& element : kElements) {
        int x0 = kWidth, y0 = kHeight, x1 = -1, y1 = -1;
        for (int y = element.y0; y <= element.y1; ++y)
            for (int x = element.x0; x <= element.x1; ++x)
                if (Black(x, y)) {
                    x0 = std::min(x0, x);
                    y0 = std::min(y0, y);
                    x1 = std::max(x1, x);
                    y1 = std::max(y1, y);
                }
        EXPECT_TRUE(x0 == element.x0 && y0 == element.y0 && x1 == element.x1 && y1 == element.y1)
            << element.szName << " spans (" << x0 << ", " << y0 << ") to (" << x1 << ", " << y1 << ")";
    }
}

TEST_F(SchematicTest, ResistorHasThreeTeethEachSideAndCoilFourLoops)
{
    EXPECT_EQ(RunsInColumn(69, 12, 29), 3) << "resistor teeth on the left";
    EXPECT_EQ(RunsInColumn(77, 12, 29), 3) << "resistor teeth on the right";
    EXPECT_EQ(RunsInColumn(68, 53, 77), 4) << "inductor loops";
}

// The source is a circle of radius 10 round (11, 65) with a sine of one cycle inside, apart from it.
TEST_F(SchematicTest, SourceIsACircleWithASineInside)
{
    int nSineTop = kHeight, nSineBottom = -1, nSineLeft = kWidth, nSineRight = -1;
    for (int y = 55; y <= 75; ++y)
        for (int x = 1; x <= 21; ++x) {
            if (!Black(x, y))
                continue;
            const double dDistance = std::hypot(x - kSourceX, y - kSourceY);
            if (dDistance >= 9.0) {
                EXPECT_TRUE(dDistance >= 9.5 && dDistance <= 10.5) << "circle pixel (" << x << ", " << y << ")";
                continue;
            }
            EXPECT_LT(dDistance, 8.0) << "sine pixel (" << x << ", " << y << ") touches the circle";
            nSineTop = std::min(nSineTop, y);
            nSineBottom = std::max(nSineBottom, y);
            nSineLeft = std::min(nSineLeft, x);
            nSineRight = std::max(nSineRight, x);
        }
    EXPECT_EQ(nSineTop, 62);
    EXPECT_EQ(nSineBottom, 68);
    EXPECT_EQ(nSineLeft + nSineRight, 2 * kSourceX) << "sine centred on the wire";
    for (const auto& [x, y] : {std::pair{1, 65}, std::pair{21, 65}, std::pair{11, 55}, std::pair{11, 75}})
        EXPECT_TRUE(Black(x, y)) << "circle misses (" << x << ", " << y << ")";
}

// The arched plate rises to y = 108 at the wire and falls to y = 110 at x = 65 and x = 81, one
// pixel thick.
TEST_F(SchematicTest, CapacitorPlateArchesAboveItsWire)
{
    const auto ArchTop = [this](int x) {
        for (int y = 108; y <= 110; ++y)
            if (Black(x, y))
                return y;
        return -1;
    };
    EXPECT_EQ(ArchTop(73), 108);
    EXPECT_EQ(ArchTop(65), 110);
    EXPECT_EQ(ArchTop(81), 110);
    for (int dx = 1; dx <= 8; ++dx)
        for (const int nSide : {-1, 1}) {
            const int x = 73 + nSide * dx;
            EXPECT_NE(ArchTop(x), -1) << "arch broken at x = " << x;
            EXPECT_GE(ArchTop(x), ArchTop(x - nSide)) << "arch rises outwards at x = " << x;
            EXPECT_EQ(RunsInColumn(x, 104, 112), 1) << "x = " << x;
            EXPECT_EQ(Black(x, 108) + Black(x, 109) + Black(x, 110), 1) << "arch thicker than a line at x = " << x;
        }
}

// One closed loop through all four elements (the capacitor's gap is bridged by the rest of the
// loop) and, apart from it, the sine inside the source.
TEST_F(SchematicTest, DrawingIsOneLoopPlusTheSine)
{
    std::vector<int> component(static_cast<std::size_t>(kWidth) * kHeight, -1);
    std::vector<int> sizes;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            if (!Black(x, y) || component[static_cast<std::size_t>(y) * kWidth + x] >= 0)
                continue;
            const int nLabel = static_cast<int>(sizes.size());
            sizes.push_back(0);
            std::vector<std::pair<int, int>> stack{{x, y}};
            component[static_cast<std::size_t>(y) * kWidth + x] = nLabel;
            while (!stack.empty()) {
                const auto [px, py] = stack.back();
                stack.pop_back();
                ++sizes.back();
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = px + dx;
                        const int ny = py + dy;
                        if (nx < 0 || ny < 0 || nx >= kWidth || ny >= kHeight || !Black(nx, ny))
                            continue;
                        int& nSeen = component[static_cast<std::size_t>(ny) * kWidth + nx];
                        if (nSeen < 0) {
                            nSeen = nLabel;
                            stack.emplace_back(nx, ny);
                        }
                    }
            }
        }
    ASSERT_EQ(sizes.size(), 2u) << "pieces of the drawing";
    const int nLoop = component[static_cast<std::size_t>(1) * kWidth + 11];
    const int nSine = 1 - nLoop;
    EXPECT_GT(sizes[static_cast<std::size_t>(nLoop)], sizes[static_cast<std::size_t>(nSine)]);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (component[static_cast<std::size_t>(y) * kWidth + x] == nSine) {
                EXPECT_LT(std::hypot(x - kSourceX, y - kSourceY), 9.0) << "(" << x << ", " << y << ")";
            }
}

} // namespace

// Where the coil's loops meet on the right wire, each join is one line's weight tall at every
// scale the window draws the picture at: the screens' ratios, and 19/13 for fonts of 144 dots per
// inch on a screen without scaling (the dialog font's base unit of 19 pixels against 13). Down the wire's first device column from below the resistor
// to above the capacitor: the wire into the coil's top, the three joins, and the wire out of it.
class CoilJoinTest : public testing::TestWithParam<double> {};

TEST_P(CoilJoinTest, EachJoinIsOneLineWeightTall)
{
    const double dScale = GetParam();
    const artwork::IndexedImage image = artwork::DrawSchematic(dScale);
    const int nWeight = artwork::LineWeight(dScale);
    const auto scaled = [dScale](int n) { return static_cast<int>(std::floor(n * dScale)); };
    // The wire's first column: the first ink along a row of the wire between coil and capacitor.
    int xWire = scaled(60);
    while (xWire < image.Width() && image.At(xWire, scaled(90)) == artwork::std16::kWhite)
        ++xWire;
    ASSERT_LT(xWire, image.Width());

    std::vector<int> vRuns;
    int nRun = 0;
    for (int y = scaled(35); y <= scaled(95); ++y) {
        if (image.At(xWire, y) != artwork::std16::kWhite) {
            ++nRun;
        } else if (nRun > 0) {
            vRuns.push_back(nRun);
            nRun = 0;
        }
    }
    vRuns.push_back(nRun);
    ASSERT_EQ(vRuns.size(), 5u) << "scale " << dScale;
    for (std::size_t i = 1; i <= 3; ++i)
        EXPECT_EQ(vRuns[i], nWeight) << "join " << i << " at scale " << dScale;
}

INSTANTIATE_TEST_SUITE_P(Scales, CoilJoinTest, testing::Values(1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 19.0 / 13.0));
