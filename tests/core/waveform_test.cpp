/*
 * Checks the value functions of CWaveformPlot on plots that have no layers. The tests cover the
 * values at column 0 for chosen circuits, Kirchhoff's and Ohm's laws at every column, the unit
 * sine of the constant quantity and the period, resonance, the mode flag and the quarter-period
 * constant. Every plot comes from Circuit, which writes the private fields through PlotInternals
 * and only then calls ComputeImpedance, so the derived impedance matches the circuit.
 */
#include "engine/waveform_plot.h"
#include "plot_internals.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <memory>

namespace {

// A plot that holds a circuit without layers: the value functions need none.
std::unique_ptr<CWaveformPlot> Circuit(double dR, double dL, double dC, BOOL bConstantV, int nWidth = 371)
{
    auto pPlot = std::make_unique<CWaveformPlot>();
    CWaveformPlot& plot = *pPlot;
    PlotInternals::R(plot) = dR;
    PlotInternals::L(plot) = dL;
    PlotInternals::C(plot) = dC;
    PlotInternals::ConstantV(plot) = bConstantV;
    // The angle spread across the width is 18.85 radians; with a width of 300, 100 pixels advance
    // the angle by 2π, which the period test relies on.
    PlotInternals::RadiansPerPixel(plot) = 18.8495559215388 / nWidth;
    plot.ComputeImpedance();
    return pPlot;
}

struct ColumnZeroCase {
    const char* szName;
    double dR, dL, dC;
    BOOL bConstantV;
    double dVin, dIin, dVR, dVL, dVC;
    // Names the case in test listings instead of dumping its bytes.
    friend void PrintTo(const ColumnZeroCase& c, std::ostream* pOut) { *pOut << c.szName; }
};

class ColumnZero : public ::testing::TestWithParam<ColumnZeroCase> {};

TEST_P(ColumnZero, GivesTheValuesOfTheCircuit)
{
    const ColumnZeroCase& c = GetParam();
    const auto pPlot = Circuit(c.dR, c.dL, c.dC, c.bConstantV);
    const CWaveformPlot& plot = *pPlot;
    constexpr double kTol = 1e-12;
    // Each value function takes the position in pixels as a double, so 0.0 is the first column.
    EXPECT_NEAR(plot.ValueVin(0.0), c.dVin, kTol);
    EXPECT_NEAR(plot.ValueIin(0.0), c.dIin, kTol);
    EXPECT_NEAR(plot.ValueVR(0.0), c.dVR, kTol);
    EXPECT_NEAR(plot.ValueVL(0.0), c.dVL, kTol);
    EXPECT_NEAR(plot.ValueVC(0.0), c.dVC, kTol);
}

// For R = 1, L = 10, C = 10 the reactance is L − 1/C = 9.9, which InductiveConstantI shows as Vin
// at column 0, so Z² = 1 + 9.9². In constant-voltage mode the column-0 values are divided by it;
// for example, V(L) is 10 / kZ2.
constexpr double kZ2 = 1.0 + 9.9 * 9.9;

INSTANTIATE_TEST_SUITE_P(
    Circuits, ColumnZero,
    ::testing::Values(
        ColumnZeroCase{"StartingCircuitConstantV", 1, 1, 1, TRUE, 0, 0, 0, 1, -1},
        ColumnZeroCase{"StartingCircuitConstantI", 1, 1, 1, FALSE, 0, 0, 0, 1, -1},
        ColumnZeroCase{"InductiveConstantI", 1, 10, 10, FALSE, 9.9, 0, 0, 10, -0.1},
        ColumnZeroCase{"InductiveConstantV", 1, 10, 10, TRUE, 0, -9.9 / kZ2, -9.9 / kZ2, 10 / kZ2, -0.1 / kZ2},
        ColumnZeroCase{"CapacitiveConstantI", 0.1, 0.1, 0.1, FALSE, -9.9, 0, 0, 0.1, -10}),
    [](const auto& info) { return std::string(info.param.szName); });

struct CircuitCase {
    double dR, dL, dC;
};

// Kirchhoff's voltage law and Ohm's law at every column, in both modes, over the sliders' range.
TEST(Waveforms, ElementVoltagesAddUpToTheSourceAndVRIsRTimesTheCurrent)
{
    const CircuitCase circuits[] = {{1, 1, 1}, {1, 10, 10}, {0.1, 0.1, 0.1}, {10, 10, 0.1}, {0.1, 10, 0.1},
                                    {3.7, 0.2, 6.1}, {10, 0.1, 10}, {0.1, 1, 1}};
    for (const CircuitCase& c : circuits) {
        for (BOOL bConstantV : {TRUE, FALSE}) {
            const auto pPlot = Circuit(c.dR, c.dL, c.dC, bConstantV);
            const CWaveformPlot& plot = *pPlot;
            // The tolerance grows with the largest amplitude among the element voltages and never
            // falls below 1e-12, so large reactances are held to a relative rather than an
            // absolute error.
            const double dScale = std::max(1.0, std::fabs(plot.L() / plot.Z()) + 1.0 / (plot.Z() * plot.C()) + plot.Z() + 10.0);
            for (int x = 0; x < 371; ++x) {
                const double dSum = plot.ValueVR(x) + plot.ValueVL(x) + plot.ValueVC(x);
                ASSERT_NEAR(dSum, plot.ValueVin(x), 1e-12 * dScale) << c.dR << " " << c.dL << " " << c.dC << " x " << x;
                // In both modes V(R) must equal R times the current, whichever quantity the mode
                // holds fixed.
                ASSERT_NEAR(plot.ValueVR(x), plot.R() * plot.ValueIin(x), 1e-12 * dScale);
            }
        }
    }
}

TEST(Waveforms, TheConstantQuantityIsAUnitSineAndTheWidthSpansThreePeriods)
{
    const auto pCv = Circuit(2.0, 5.0, 0.3, TRUE, 300);
    const auto pCi = Circuit(2.0, 5.0, 0.3, FALSE, 300);
    const CWaveformPlot& cv = *pCv;
    const CWaveformPlot& ci = *pCi;
    for (int x = 0; x < 200; ++x) {
        EXPECT_DOUBLE_EQ(cv.ValueVin(x), std::sin(x * cv.RadiansPerPixel()));
        EXPECT_DOUBLE_EQ(ci.ValueIin(x), std::sin(x * ci.RadiansPerPixel()));
        for (const CWaveformPlot* pPlot : {&cv, &ci}) {
            // Here x + 100 is exactly one period later, because 100 × 18.85 / 300 = 2π, so V(L)
            // and V(C) must repeat within rounding.
            EXPECT_NEAR(pPlot->ValueVL(x), pPlot->ValueVL(x + 100), 1e-12 * 20);
            EXPECT_NEAR(pPlot->ValueVC(x), pPlot->ValueVC(x + 100), 1e-12 * 20);
        }
    }
}

TEST(Waveforms, AtResonanceTheCurrentFollowsTheVoltageAndVLCancelsVC)
{
    // With L = 10 and C = 0.1 the reactance L − 1/C is zero, so Z = R = 10, the current is Vin /
    // 10 in phase, and V(R) carries the whole source.
    const auto pPlot = Circuit(10.0, 10.0, 0.1, TRUE);
    const CWaveformPlot& plot = *pPlot;
    for (int x = 0; x < 371; ++x) {
        EXPECT_NEAR(plot.ValueIin(x), plot.ValueVin(x) / 10.0, 1e-15);
        EXPECT_NEAR(plot.ValueVR(x), plot.ValueVin(x), 1e-14);
        EXPECT_NEAR(plot.ValueVL(x), -plot.ValueVC(x), 1e-13);
    }
}

TEST(Waveforms, AnyNonzeroModeFlagSelectsConstantVoltage)
{
    const auto pOne = Circuit(1.0, 10.0, 10.0, 1);
    // A flag of −7 must give results that match those for 1 bit for bit, so the mode must be taken
    // from any nonzero value rather than only from TRUE.
    const auto pOther = Circuit(1.0, 10.0, 10.0, -7);
    const CWaveformPlot& one = *pOne;
    const CWaveformPlot& other = *pOther;
    for (int x = 0; x < 371; x += 13) {
        EXPECT_EQ(one.ValueVin(x), other.ValueVin(x));
        EXPECT_EQ(one.ValueIin(x), other.ValueIin(x));
        EXPECT_EQ(one.ValueVR(x), other.ValueVR(x));
        EXPECT_EQ(one.ValueVL(x), other.ValueVL(x));
        EXPECT_EQ(one.ValueVC(x), other.ValueVC(x));
    }
}

TEST(Waveforms, TheQuarterPeriodIsTheWrittenConstantNotHalfPi)
{
    // Near half a period the sine is steep, so the 3.6e-15 by which Q exceeds pi / 2 shows.
    const auto pPlot = Circuit(1.0, 1.0, 1.0, FALSE);
    CWaveformPlot& plot = *pPlot;
    // With one quarter period per pixel, x = 1 puts the angle at Q, and in constant-current mode
    // V(L) is sin(angle + Q) × L with L = 1.
    PlotInternals::RadiansPerPixel(plot) = 1.5707963267949;
    EXPECT_EQ(plot.ValueVL(1.0), std::sin(1.5707963267949 + 1.5707963267949) * 1.0);
    // The doubled argument lies near π, where the sine is about the size of the argument's excess
    // over π, so the true half pi gives a different double.
    EXPECT_NE(plot.ValueVL(1.0), std::sin(1.5707963267948966 + 1.5707963267948966));
}

} // namespace
