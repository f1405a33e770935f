#include "engine/waveform_plot.h"
#include "recording_owner.h"
#include "reference_render.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <limits>

namespace {

TEST(PlotDefaults, ANewPlotHoldsTheStartingValuesAndNoLayers)
{
    const CWaveformPlot plot;
    EXPECT_EQ(plot.m_dR, 0.1);
    EXPECT_EQ(plot.m_dL, 0.1);
    EXPECT_EQ(plot.m_dC, 0.1);
    EXPECT_EQ(plot.m_dZ, 0.0);
    EXPECT_EQ(plot.m_dPhase, 0.0);
    EXPECT_EQ(plot.m_bShowVin, 1);
    EXPECT_EQ(plot.m_bShowIin, 1);
    EXPECT_EQ(plot.m_bShowVR, 1);
    EXPECT_EQ(plot.m_bShowVL, 1);
    EXPECT_EQ(plot.m_bShowVC, 1);
    EXPECT_EQ(plot.m_dPixelsPerUnit, 1.0);
    EXPECT_EQ(plot.m_dRadiansPerPixel, 1.0);
    EXPECT_EQ(plot.m_nCenterY, 0);
    EXPECT_EQ(plot.m_bConstantV, 1);
    EXPECT_EQ(plot.m_dFullScale, 1.5);
    EXPECT_EQ(plot.m_pDlg, nullptr);
    EXPECT_EQ(plot.m_nWidth, 0);
    EXPECT_EQ(plot.m_nHeight, 0);
    for (const raster::CSurface& layer : reference::AllLayers(plot))
        EXPECT_TRUE(layer.IsEmpty());
}

struct ImpedanceCase {
    const char* szName;
    double dR, dL, dC;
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
    plot.m_pDlg = &owner;
    plot.m_dR = c.dR;
    plot.m_dL = c.dL;
    plot.m_dC = c.dC;
    plot.ComputeImpedance();

    EXPECT_EQ(plot.m_dC, c.dExpectC);
    EXPECT_DOUBLE_EQ(plot.m_dZ, c.dExpectZ);
    EXPECT_NEAR(plot.m_dPhase * 57.295779513, c.dExpectPhaseDegrees, 1e-9);
    // The owner sees exactly what was stored, once.
    ASSERT_EQ(owner.m_impedances.size(), 1u);
    EXPECT_EQ(owner.m_impedances[0].first, plot.m_dZ);
    EXPECT_EQ(owner.m_impedances[0].second, plot.m_dPhase);
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();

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

TEST(Impedance, RegressionRoundedDegreesOfTheDesignExamples)
{
    struct Row {
        double dR, dL, dC;
        double dDegrees;
    };
    const Row rows[] = {{1.0, 10.0, 10.0, 84.2}, {0.1, 0.1, 0.1, -89.4}};
    for (const Row& row : rows) {
        CWaveformPlot plot;
        plot.m_dR = row.dR;
        plot.m_dL = row.dL;
        plot.m_dC = row.dC;
        plot.ComputeImpedance();
        EXPECT_NEAR(plot.m_dPhase * 57.295779513, row.dDegrees, 0.05);
    }
}

TEST(Impedance, WithoutAnOwnerWindowNothingIsNotified)
{
    CRecordingOwner owner(false);
    CWaveformPlot plot;
    plot.ComputeImpedance(); // no owner at all
    plot.m_pDlg = &owner;    // an owner without a window
    plot.ComputeImpedance();
    EXPECT_TRUE(owner.m_impedances.empty());
    EXPECT_DOUBLE_EQ(plot.m_dZ, std::sqrt(0.01 + 9.9 * 9.9));
}

struct GeometryCase {
    int nWidth, nHeight;
    int nCenterY;
};

TEST(Geometry, CreateSetsTheZeroLineTheScaleAndTheAdvance)
{
    const GeometryCase cases[] = {{371, 220, 110}, {371, 221, 110}, {2, 1, 0}, {640, 480, 240}};
    for (const GeometryCase& c : cases) {
        CRecordingOwner owner;
        CWaveformPlot plot;
        ASSERT_EQ(plot.Create(&owner, c.nWidth, c.nHeight, 1.0, 1.0, 1.0), TRUE);
        EXPECT_EQ(plot.m_nCenterY, c.nCenterY);
        EXPECT_EQ(plot.m_dPixelsPerUnit, c.nHeight / 3.0);
        EXPECT_EQ(plot.m_dRadiansPerPixel, 18.8495559215388 / c.nWidth);
    }
}

TEST(Geometry, FullScaleChangesOnlyThePixelsPerUnit)
{
    CRecordingOwner owner;
    CWaveformPlot plot;
    ASSERT_EQ(plot.Create(&owner, 371, 220, 1.0, 1.0, 1.0), TRUE);
    owner.Clear();
    plot.SetFullScale(15.0);
    EXPECT_EQ(plot.m_dPixelsPerUnit, 220.0 / 30.0);
    EXPECT_EQ(plot.m_nCenterY, 110);
    EXPECT_EQ(plot.m_dRadiansPerPixel, 18.8495559215388 / 371);
    EXPECT_EQ(plot.m_dZ, 1.0);
    EXPECT_EQ(plot.m_dPhase, 0.0);
    EXPECT_TRUE(owner.m_impedances.empty());
}

} // namespace
