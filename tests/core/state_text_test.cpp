// The window's state as text: every state reads back as it was written, a number between two slider
// positions goes to the nearer, and a text from anyone is read field by field, what does not fit
// left out with the fault that says why and the rest kept.

#include "engine/slider_scale.h"
#include "model/state_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using model::StateFault;
using model::WindowState;

// With n traces there are 4 << n combinations: bit 0 is the source, bit 1 the scale, and one bit
// above them for each trace.
TEST(StateText, EveryStateReadsBackAsWritten)
{
    for (int nPosition = slider_scale::kMinPosition; nPosition <= slider_scale::kMaxPosition; ++nPosition) {
        for (unsigned nCombination = 0; nCombination < 4u << model::kTraces.size(); ++nCombination) {
            WindowState state{};
            // The sliders get p, 200 - p and 7p mod 201; 7 and 201 share no factor, so the third
            // also takes every position once over the loop.
            state.anPositions = {nPosition, slider_scale::kMaxPosition - nPosition, (nPosition * 7) % 201};
            state.bConstantV = (nCombination & 1u) != 0;
            state.nScale = (nCombination >> 1) & 1u;
            for (std::size_t i = 0; i < model::kTraces.size(); ++i)
                state.abShown[i] = ((nCombination >> (2 + i)) & 1u) != 0;
            const std::string szText = model::WriteStateText(state);
            const model::ReadState read = model::ReadStateText(szText);
            ASSERT_TRUE(read.vProblems.empty()) << szText;
            ASSERT_EQ(read.state, state) << szText;
        }
    }
}

// This is a brute force over every position; the strict < keeps the lower position on an exact
// tie, so NearestPosition must prefer it too.
TEST(StateText, NearestPositionIsTheClosestOfAll)
{
    for (double dValue = 0.1; dValue <= 10.0; dValue *= 1.0007) {
        int nBest = 0;
        for (int n = slider_scale::kMinPosition; n <= slider_scale::kMaxPosition; ++n)
            if (std::abs(slider_scale::ValueOf(n) - dValue) < std::abs(slider_scale::ValueOf(nBest) - dValue))
                nBest = n;
        ASSERT_EQ(model::NearestPosition(dValue), nBest) << dValue;
    }
    // The geometric walk may stop just short of 10.0, so both ends are checked directly.
    EXPECT_EQ(model::NearestPosition(10.0), slider_scale::kMaxPosition);
    EXPECT_EQ(model::NearestPosition(0.1), slider_scale::kMinPosition);
}

struct ReadCase {
    const char* szName;
    std::string szText;
    // The start state with these changes.
    std::vector<std::pair<std::size_t, int>> vPositions;
    int nConstantV; // -1: the start's
    int nScale;     // -1: the start's
    const char* szShown; // "11111", or nullptr for the start's
    // The faults in the order of their fields in the text, compared as a whole vector.
    std::vector<StateFault> vFaults;
};

void PrintTo(const ReadCase& c, std::ostream* pOut)
{
    *pOut << c.szName;
}

class StateTextRead : public testing::TestWithParam<ReadCase> {};

TEST_P(StateTextRead, ReadsWhatFitsAndSaysWhatDoesNot)
{
    const ReadCase& c = GetParam();
    // A field that the text leaves out, or gets wrong, keeps its start value.
    WindowState expected = model::StartWindowState();
    for (const auto& [nSlider, nPosition] : c.vPositions)
        expected.anPositions[nSlider] = nPosition;
    if (c.nConstantV >= 0)
        expected.bConstantV = c.nConstantV != 0;
    if (c.nScale >= 0)
        expected.nScale = static_cast<std::size_t>(c.nScale);
    if (c.szShown != nullptr)
        for (std::size_t i = 0; i < model::kTraces.size(); ++i)
            expected.abShown[i] = c.szShown[i] == '1';

    const model::ReadState read = model::ReadStateText(c.szText);
    EXPECT_EQ(read.state, expected);
    std::vector<StateFault> vFaults;
    for (const model::StateProblem& problem : read.vProblems) {
        vFaults.push_back(problem.eFault);
        EXPECT_LE(problem.szField.size(), 43u) << "a problem shows at most 40 characters of its field and \"...\"";
    }
    EXPECT_EQ(vFaults, c.vFaults);
}

// Four characters longer than the limit, so even its valid r=2 is not read, and the state stays at
// its start.
const std::string kTooLong = "r=2&" + std::string(model::kMaxStateText, 'x');

// Worksheet: r=2.2 lands on position 134, and src=i sets bConstantV false. WholeLink: everything
// up to # is ignored. RepeatedFirstHolds: r keeps 130 from r=2, each repeat being a fault.
// TooManyDigits: twelve decimals are refused while eleven are read. scale takes words only:
// scale=10 gives index 1, and scale=5 is a BadWord.
INSTANTIATE_TEST_SUITE_P(
    Cases, StateTextRead,
    testing::Values(
        ReadCase{"Worksheet", "r=2.2&l=1&c=0.47&src=i", {{0, 134}, {1, 100}, {2, 67}}, 0, -1, nullptr, {}},
        ReadCase{"Empty", "", {}, -1, -1, nullptr, {}},
        ReadCase{"Extremes", "r=0.1&l=10&c=10.0&scale=10", {{0, 0}, {1, 200}, {2, 200}}, -1, 1, nullptr, {}},
        ReadCase{"PointFirstAndAnyOrder", "show=vr&c=.5&src=v", {{2, 70}}, 1, -1, "00100", {}},
        ReadCase{"NoneShown", "show=", {}, -1, -1, "00000", {}},
        ReadCase{"WholeLink", "file:///home/a/index.html#r=2&src=i", {{0, 130}}, 0, -1, nullptr, {}},
        ReadCase{"EmptyFields", "&&r=2&", {{0, 130}}, -1, -1, nullptr, {}},
        ReadCase{"OutOfRange", "r=20&l=0.09&c=0", {}, -1, -1, nullptr,
                 {StateFault::BadNumber, StateFault::BadNumber, StateFault::BadNumber}},
        ReadCase{"NotPlainNumbers", "r=-1&l=1e0&c= 1", {}, -1, -1, nullptr,
                 {StateFault::BadNumber, StateFault::BadNumber, StateFault::BadNumber}},
        ReadCase{"MoreNotNumbers", "r=1.2.3&l=&c=nan", {}, -1, -1, nullptr,
                 {StateFault::BadNumber, StateFault::BadNumber, StateFault::BadNumber}},
        ReadCase{"TooManyDigits", "r=1.000000000001&l=1.00000000001", {{1, 100}}, -1, -1, nullptr, {StateFault::BadNumber}},
        ReadCase{"Words", "src=x&scale=5&show=vin,zz", {}, -1, -1, nullptr,
                 {StateFault::BadWord, StateFault::BadWord, StateFault::BadWord}},
        ReadCase{"CaseMatters", "src=I&show=VIN", {}, -1, -1, nullptr, {StateFault::BadWord, StateFault::BadWord}},
        ReadCase{"Unknown", "foo=1&r&<script>=1&l=2", {{1, 130}}, -1, -1, nullptr,
                 {StateFault::UnknownField, StateFault::UnknownField, StateFault::UnknownField}},
        ReadCase{"RepeatedFirstHolds", "r=2&r=3&src=i&src=v", {{0, 130}}, 0, -1, nullptr,
                 {StateFault::Repeated, StateFault::Repeated}},
        ReadCase{"AllBadButOne", "r=20&l=2&src=q&c=0.5", {{1, 130}, {2, 70}}, -1, -1, nullptr,
                 {StateFault::BadNumber, StateFault::BadWord}},
        ReadCase{"TooLongIsNotRead", kTooLong, {}, -1, -1, nullptr, {StateFault::TooLong}}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.szName); });

TEST(StateText, StartIsWrittenInFull)
{
    // Even the start's values are written in full, with the shown traces joined by commas.
    EXPECT_EQ(model::WriteStateText(model::StartWindowState()), "r=1&l=1&c=1&src=v&scale=1&show=vin,iin,vr,vl,vc");
}

} // namespace
