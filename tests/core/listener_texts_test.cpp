#include "engine/waveform_plot.h"
#include "model/listener_texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <numbers>
#include <ostream>
#include <string>

namespace {

struct ShiftCase {
    const char* szName;
    double dPhaseDegrees; // Z's phase; the current is shifted by its opposite
    const char* szCurrent;
    // Names the case in test listings instead of dumping its bytes.
    friend void PrintTo(const ShiftCase& c, std::ostream* pOut) { *pOut << c.szName; }
};

class CurrentShift : public ::testing::TestWithParam<ShiftCase> {};

// A shift is told as the readouts would show it: one that rounds to 0.0 degrees is in phase, not
// "by 0.0 degrees", on either side of the source.
TEST_P(CurrentShift, IsToldAsItsRoundedDegrees)
{
    const ShiftCase& c = GetParam();
    CWaveformPlot plot;
    plot.SetR(1.0);
    plot.SetC(1.0);
    plot.SetL(1.0 + std::tan(c.dPhaseDegrees * std::numbers::pi / 180.0));
    const std::string szPlot = model::DescribePlot(plot);
    const std::size_t nStart = szPlot.find("I (in): ");
    ASSERT_NE(nStart, std::string::npos) << szPlot;
    EXPECT_EQ(szPlot.substr(nStart, szPlot.find(". ", nStart) - nStart),
              std::string("I (in): peak 1.0 amperes, ") + c.szCurrent);
}

INSTANTIATE_TEST_SUITE_P(
    Phases, CurrentShift,
    ::testing::Values(ShiftCase{"LagsByLessThanAHalfTenth", 0.04, "in phase with the source"},
                      ShiftCase{"LeadsByLessThanAHalfTenth", -0.04, "in phase with the source"},
                      ShiftCase{"LagsByATenth", 0.06, "lags the source by 0.1 degrees"},
                      ShiftCase{"LeadsByATenth", -0.06, "leads the source by 0.1 degrees"}),
    [](const auto& info) { return std::string(info.param.szName); });

} // namespace
