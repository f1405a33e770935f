// The readout text, the phase's degrees and the slider scale: the rules every number on the
// desktop window and on the page goes through.

#include "engine/readout_format.h"
#include "engine/slider_scale.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

namespace {

struct FormatCase {
    const char* szName;
    double dValue;
    const char* szText;
};

class ReadoutFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(ReadoutFormat, FormatsLikePrintf)
{
    EXPECT_EQ(readout::Format(GetParam().dValue), GetParam().szText);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ReadoutFormat,
    testing::Values(FormatCase{"One", 1.0, "1.0"}, FormatCase{"Zero", 0.0, "0.0"},
                    FormatCase{"NegativeZero", -0.0, "-0.0"}, FormatCase{"TinyNegative", -1e-12, "-0.0"},
                    FormatCase{"TinyPositive", 1e-12, "0.0"}, FormatCase{"Ten", 10.0, "10.0"},
                    FormatCase{"AboveTheTie005", 0.05, "0.1"}, FormatCase{"BelowTheTie035", 0.35, "0.3"},
                    FormatCase{"BelowTheTie995", 9.95, "9.9"}, FormatCase{"ExactTie025AwayFromZero", 0.25, "0.3"},
                    FormatCase{"ExactTie075AwayFromZero", 0.75, "0.8"},
                    FormatCase{"ExactTieMinus025AwayFromZero", -0.25, "-0.3"},
                    FormatCase{"ExactTie225AwayFromZero", 2.25, "2.3"}, FormatCase{"HalfIsNoTie", 0.5, "0.5"},
                    FormatCase{"Phase", -89.42, "-89.4"},
                    FormatCase{"Infinity", std::numeric_limits<double>::infinity(), "inf"}),
    [](const testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.szName); });

TEST(ReadoutFormatTest, WritesHugeValuesWhole)
{
    const std::string szText = readout::Format(1e300);
    EXPECT_EQ(szText.size(), 303u);
    EXPECT_EQ(szText.substr(0, 10), "1000000000");
    EXPECT_EQ(szText.substr(szText.size() - 2), ".0");
}

TEST(ReadoutFormatTest, TurnsRadiansIntoDegreesByTheLiteralFactor)
{
    EXPECT_EQ(readout::DegreesOf(1.0), 57.295779513);
    EXPECT_EQ(readout::DegreesOf(-0.0), -0.0);
    EXPECT_TRUE(std::signbit(readout::DegreesOf(-0.0)));
    // 180 / pi would give 0.35000000000050..., a hair over the tie that "%.1f" rounds to 0.4.
    EXPECT_EQ(readout::Format(readout::DegreesOf(0.35 / 57.295779513)), "0.3");
}

TEST(SliderScaleTest, MapsPositionsToValues)
{
    EXPECT_EQ(slider_scale::ValueOf(0), 0.1);
    EXPECT_EQ(slider_scale::ValueOf(100), 1.0);
    EXPECT_EQ(slider_scale::ValueOf(200), 10.0);
    // Unrounded: the tick of 2 sits just below 2.
    EXPECT_LT(slider_scale::ValueOf(130), 2.0);
    EXPECT_GT(slider_scale::ValueOf(131), 2.0);
}

TEST(SliderScaleTest, PlacesEachTickOnTheLastPositionNotAboveItsValue)
{
    // Truncated, not rounded: each value's position is the last one whose value does not exceed it.
    const std::array<double, 11> values = {0.1, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0};
    const std::array<int, 11> positions = {0, 100, 130, 147, 160, 169, 177, 184, 190, 195, 200};
    for (std::size_t i = 0; i < values.size(); ++i) {
        SCOPED_TRACE(values[i]);
        EXPECT_EQ(slider_scale::PositionOf(values[i]), positions[i]);
        EXPECT_LE(slider_scale::ValueOf(positions[i]), values[i]);
        if (positions[i] < slider_scale::kMaxPosition) {
            EXPECT_GT(slider_scale::ValueOf(positions[i] + 1), values[i]);
        }
    }
    // The ticks are those of 0.1 and 1 to 9; 10 has none.
    const std::array<int, slider_scale::kTickCount> ticks = {0, 100, 130, 147, 160, 169, 177, 184, 190, 195};
    EXPECT_EQ(slider_scale::TickPositions(), ticks);
}

} // namespace
