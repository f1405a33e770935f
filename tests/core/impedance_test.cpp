/*
 * Tests how a plot derives its impedance and phase from R, L and C, including how C is held at a
 * floor of 0.1 and when the owner is told. Also checks the geometry that Create and SetFullScale
 * set up, and that a plot without Create has no layers. Most tests write the plot's fields
 * directly through PlotInternals, so ComputeImpedance can be run without Create.
 */
#include "engine/waveform_plot.h"
#include "recording_owner.h"
#include "reference_render.h"
#include "plot_internals.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <limits>

namespace {

// A plot has no layers until Create makes them, so an owner that never made them shows nothing.
TEST(PlotDefaults, ANewPlotHasNoLayers)
{
    // No owner and no Create: every surface that AllLayers yields must still be empty.
    const CWaveformPlot plot;
    for (const raster::CSurface& layer : reference::AllLayers(plot))
        EXPECT_TRUE(layer.IsEmpty());
}

struct ImpedanceCase {
    const char* szName;
    double dR, dL, dC;
    // C is expected after clamping. The phase is expected in degrees, and Phase() is compared
    // after conversion from radians.
    double dExpectC, dExpectZ, dExpectPhaseDegrees;
    // Names the case in test listings instead of dumping its bytes.
    friend void PrintTo(const ImpedanceCase& c, std::ostream* pOut) { *pOut << c.szName; }
};

class Impedance : public ::testing::TestWithParam<ImpedanceCase> {};

TEST_P(Impedance, ComputesZAndPhaseAndClampsC)
{
    const ImpedanceCase& c = GetParam();
    CRecordingOwner owner;
    CWaveformPlot plot;
    // Writing the fields directly skips Create, which would itself compute the impedance and
    // notify the owner a second time.
    PlotInternals::Dlg(plot) = &owner;
    PlotInternals::R(plot) = c.dR;
    PlotInternals::L(plot) = c.dL;
    PlotInternals::C(plot) = c.dC;
    plot.ComputeImpedance();

    // Exact comparison: a clamped C is stored as the floor value itself, not as something near it.
    EXPECT_EQ(plot.C(), c.dExpectC);
    EXPECT_DOUBLE_EQ(plot.Z(), c.dExpectZ);
    // 57.295779513 is degrees per radian.
    EXPECT_NEAR(plot.Phase() * 57.295779513, c.dExpectPhaseDegrees, 1e-9);
    // The owner sees exactly what was stored, once.
    ASSERT_EQ(owner.m_impedances.size(), 1u);
    EXPECT_EQ(owner.m_impedances[0].first, plot.Z());
    EXPECT_EQ(owner.m_impedances[0].second, plot.Phase());
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Each case fits Z = sqrt(R² + X²) and phase = atan2(X, R), with X = L - 1/C. Inductive: 10 - 1/10
// = 9.9. Resonance: 10 - 1/0.1 = 0, so Z = R = 10. CNegative clamps to 0.1, giving 10 - 10 = 0 and
// Z = 1. R and L are taken as given, so R = -2 puts the phase in the third quadrant.
INSTANTIATE_TEST_SUITE_P(
    Circuits, Impedance,
    ::testing::Values(
        ImpedanceCase{"StartingCircuit", 1.0, 1.0, 1.0, 1.0, 1.0, 0.0},
        ImpedanceCase{"Inductive", 1.0, 10.0, 10.0, 10.0, std::sqrt(1.0 + 9.9 * 9.9), std::atan2(9.9, 1.0) * 57.295779513},
        ImpedanceCase{"Capacitive", 0.1, 0.1, 0.1, 0.1, std::sqrt(0.01 + 9.9 * 9.9), std::atan2(-9.9, 0.1) * 57.295779513},
        ImpedanceCase{"Resonance", 10.0, 10.0, 0.1, 0.1, 10.0, 0.0},
        ImpedanceCase{"CBelowTheFloor", 10.0, 10.0, 0.05, 0.1, 10.0, 0.0},
        ImpedanceCase{"CNotANumber", 10.0, 10.0, kNaN, 0.1, 10.0, 0.0},
        ImpedanceCase{"CNegative", 1.0, 10.0, -3.0, 0.1, 1.0, 0.0},
        ImpedanceCase{"CExactlyTheFloor", 1.0, 0.1, 0.1, 0.1, std::sqrt(1.0 + 9.9 * 9.9), std::atan2(-9.9, 1.0) * 57.295779513},
        ImpedanceCase{"RAndLUnclamped", -2.0, 0.0, 1.0, 1.0, std::sqrt(4.0 + 1.0), std::atan2(-1.0, -2.0) * 57.295779513}),
    [](const auto& info) { return std::string(info.param.szName); });

// atan2(9.9, 1) is about 84.23° and atan2(-9.9, 0.1) about -89.42°, both within 0.05 of the
// rounded figures.
TEST(Impedance, RegressionRoundedDegreesOfTheDesignExamples)
{
    struct Row {
        double dR, dL, dC;
        double dDegrees;
    };
    const Row rows[] = {{1.0, 10.0, 10.0, 84.2}, {0.1, 0.1, 0.1, -89.4}};
    for (const Row& row : rows) {
        // No owner is set here. ComputeImpedance must still store Z and Phase.
        CWaveformPlot plot;
        PlotInternals::R(plot) = row.dR;
        PlotInternals::L(plot) = row.dL;
        PlotInternals::C(plot) = row.dC;
        plot.ComputeImpedance();
        EXPECT_NEAR(plot.Phase() * 57.295779513, row.dDegrees, 0.05);
    }
}

TEST(Impedance, WithoutAnOwnerWindowNothingIsNotified)
{
    CRecordingOwner owner(false);
    CWaveformPlot plot;
    plot.ComputeImpedance(); // no owner at all
    PlotInternals::Dlg(plot) = &owner;    // an owner without a window
    plot.ComputeImpedance();
    EXPECT_TRUE(owner.m_impedances.empty());
    // The plot's starting R, L and C are 0.1 each, so X = 0.1 - 10 = -9.9.
    EXPECT_DOUBLE_EQ(plot.Z(), std::sqrt(0.01 + 9.9 * 9.9));
}

struct GeometryCase {
    int nWidth, nHeight;
    int nCenterY;
};

TEST(Geometry, CreateSetsTheZeroLineTheScaleAndTheAdvance)
{
    // The zero line sits at height >> 1, so 221 still gives 110 and a height of 1 gives row 0.
    const GeometryCase cases[] = {{371, 220, 110}, {371, 221, 110}, {2, 1, 0}, {640, 480, 240}};
    for (const GeometryCase& c : cases) {
        CRecordingOwner owner;
        CWaveformPlot plot;
        ASSERT_EQ(plot.Create(&owner, c.nWidth, c.nHeight, 1.0, 1.0, 1.0), TRUE);
        EXPECT_EQ(PlotInternals::CenterY(plot), c.nCenterY);
        // height / 3 fits pixels per unit = height / (2 × full scale) at a full scale of 1.5. The
        // 15.0 test below gives 220 / 30.
        EXPECT_EQ(PlotInternals::PixelsPerUnit(plot), c.nHeight / 3.0);
        // The horizontal advance depends on the width alone.
        EXPECT_EQ(PlotInternals::RadiansPerPixel(plot), 18.8495559215388 / c.nWidth);
    }
}

TEST(Geometry, FullScaleChangesOnlyThePixelsPerUnit)
{
    CRecordingOwner owner;
    CWaveformPlot plot;
    ASSERT_EQ(plot.Create(&owner, 371, 220, 1.0, 1.0, 1.0), TRUE);
    // Cleared after Create's own notification, so an empty record below proves SetFullScale sent
    // none.
    owner.Clear();
    plot.SetFullScale(15.0);
    EXPECT_EQ(PlotInternals::PixelsPerUnit(plot), 220.0 / 30.0);
    EXPECT_EQ(PlotInternals::CenterY(plot), 110);
    EXPECT_EQ(PlotInternals::RadiansPerPixel(plot), 18.8495559215388 / 371);
    EXPECT_EQ(plot.Z(), 1.0);
    EXPECT_EQ(plot.Phase(), 0.0);
    // A new full scale leaves Z, the phase and the owner untouched.
    EXPECT_TRUE(owner.m_impedances.empty());
}

} // namespace
