#include "engine/waveform_plot.h"
#include "recording_owner.h"
#include "reference_render.h"

#include "raster/operations.h"
#include "plot_internals.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

using reference::FirstDifference;

struct RowCase {
    const char* szName;
    double dValue;
    double dPixelsPerUnit;
    int nRowFromCenter; // where the first point of the trace lands
    // Names the case in test listings instead of dumping its bytes.
    friend void PrintTo(const RowCase& c, std::ostream* pOut) { *pOut << c.szName; }
};

class TraceRow : public ::testing::TestWithParam<RowCase> {};

// A layer two columns wide draws one flat segment: exactly the pixel of column 0 and, for the
// 2-pixel pen, the one below it. So the row of a single value can be read off directly.
TEST_P(TraceRow, IsTheZeroLineLessTheTruncatedProduct)
{
    const RowCase& c = GetParam();
    CRecordingOwner owner;
    CWaveformPlot plot;
    ASSERT_EQ(plot.Create(&owner, 2, 41, 1.0, 1.0, 1.0), TRUE);
    // In constant-current mode V(L) at angle 0 is sin(Q) x L = L; a zero advance keeps the
    // second point on the same row.
    PlotInternals::ConstantV(plot) = FALSE;
    PlotInternals::L(plot) = c.dValue;
    PlotInternals::RadiansPerPixel(plot) = 0.0;
    PlotInternals::PixelsPerUnit(plot) = c.dPixelsPerUnit;
    plot.DrawVL();

    const int nRow = PlotInternals::CenterY(plot) + c.nRowFromCenter;
    const raster::Pixel kYellow = raster::PixelFromColorref(0x0000FFFF);
    const raster::CSurface vl = reference::LayerOf(plot, reference::Trace::VL);
    for (int y = 0; y < 41; ++y) {
        EXPECT_EQ(vl.At(0, y), (y == nRow || y == nRow + 1) ? kYellow : raster::kBlackPixel) << "row " << y;
        EXPECT_EQ(vl.At(1, y), raster::kBlackPixel) << "row " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Values, TraceRow,
                         ::testing::Values(RowCase{"Zero", 0.0, 10.0, 0},
                                           RowCase{"PositiveTruncatesDown", 0.29, 10.0, -2},
                                           RowCase{"NegativeTruncatesTowardZero", -0.29, 10.0, 2},
                                           RowCase{"MinusHalfStaysOnTheZeroLine", -0.05, 10.0, 0},
                                           RowCase{"JustBelowOneRow", 0.0999, 10.0, 0},
                                           RowCase{"FullScale", 1.5, 20.0 / 3.0, -10}),
                         [](const auto& info) { return std::string(info.param.szName); });

struct CircuitCase {
    const char* szName;
    double dR, dL, dC;
    BOOL bConstantV;
    double dFullScale;
    // Names the case in test listings instead of dumping its bytes.
    friend void PrintTo(const CircuitCase& c, std::ostream* pOut) { *pOut << c.szName; }
};

class TraceLayers : public ::testing::TestWithParam<CircuitCase> {};

TEST_P(TraceLayers, EqualThePolylineThroughEveryColumn)
{
    const CircuitCase& c = GetParam();
    CRecordingOwner owner;
    CWaveformPlot plot;
    ASSERT_EQ(plot.Create(&owner, 371, 220, c.dR, c.dL, c.dC), TRUE);
    plot.SetConstantV(c.bConstantV);
    plot.SetFullScale(c.dFullScale);
    for (reference::Trace trace : reference::kAllTraces)
        EXPECT_EQ(FirstDifference(reference::LayerOf(plot, trace), reference::RenderTrace(plot, trace)), "")
            << reference::NameOf(trace);
    EXPECT_EQ(FirstDifference(plot.Composite(), reference::RenderComposite(plot)), "");
}

const double kInf = std::numeric_limits<double>::infinity();

// Values up to 100 at resonance leave the layer and come back; a zero impedance makes infinite
// and undefined values, which must land far off the layer rather than in undefined conversions.
INSTANTIATE_TEST_SUITE_P(
    Circuits, TraceLayers,
    ::testing::Values(CircuitCase{"StartV", 1, 1, 1, TRUE, 1.5}, CircuitCase{"StartI", 1, 1, 1, FALSE, 1.5},
                      CircuitCase{"InductiveV", 1, 10, 10, TRUE, 1.5}, CircuitCase{"InductiveI", 1, 10, 10, FALSE, 15.0},
                      CircuitCase{"CapacitiveI", 0.1, 0.1, 0.1, FALSE, 1.5},
                      CircuitCase{"ResonanceFarBeyondScale", 0.1, 10, 0.1, TRUE, 1.5},
                      CircuitCase{"ResonanceX10", 0.1, 10, 0.1, TRUE, 15.0},
                      CircuitCase{"ZeroImpedanceV", 0.0, 1.0, 1.0, TRUE, 1.5},
                      CircuitCase{"ZeroImpedanceI", 0.0, 1.0, 1.0, FALSE, 1.5},
                      CircuitCase{"HugeValues", 1e300, 1e300, 1e300, FALSE, 1.5},
                      CircuitCase{"InfiniteR", kInf, 1.0, 1.0, FALSE, 1.5},
                      CircuitCase{"TinyScale", 1, 1, 1, TRUE, 1e-300}),
    [](const auto& info) { return std::string(info.param.szName); });

// The rows of the traces whose sine is shifted by the phase come from sines formed by the angle-sum
// rule, a few units in the last place away from the library's own; where a product lies that close
// to a whole number, the engine must take the row from the value function. Each case sets the scale
// so that the product at one column lands k units in the last place below or above a whole number,
// and then every row of every trace must be the exact one.
TEST(TraceLayers, EqualTheExactRowsWhereAProductLiesAHairFromAWholeNumber)
{
    struct SizedCircuit {
        double dR, dL, dC;
        int nWidth, nHeight;
    };
    const SizedCircuit circuits[] = {{1.0, 10.0, 10.0, 371, 220}, {0.3, 0.2, 0.4, 371, 220}, {2.7, 1.3, 0.9, 57, 31}};
    for (const SizedCircuit& c : circuits) {
        for (const BOOL bConstantV : {TRUE, FALSE}) {
            CRecordingOwner owner;
            CWaveformPlot plot;
            ASSERT_EQ(plot.Create(&owner, c.nWidth, c.nHeight, c.dR, c.dL, c.dC), TRUE);
            plot.SetConstantV(bConstantV);
            const double dScale = PlotInternals::PixelsPerUnit(plot);
            for (reference::Trace trace : reference::kAllTraces) {
                for (const int x : {3, c.nWidth / 3 + 1, c.nWidth - 2}) {
                    const double dValue = reference::ValueOf(plot, trace, x);
                    const double dWhole = std::round(dValue * dScale);
                    if (dWhole == 0.0)
                        continue;
                    const double dNearWhole = dWhole / dValue;
                    for (int k = -4; k <= 4; ++k) {
                        double dPixelsPerUnit = dNearWhole;
                        for (int nStep = 0; nStep < std::abs(k); ++nStep)
                            dPixelsPerUnit = std::nextafter(dPixelsPerUnit, k < 0 ? 0.0 : 2 * dNearWhole);
                        PlotInternals::PixelsPerUnit(plot) = dPixelsPerUnit;
                        plot.DrawAllTraces();
                        for (reference::Trace drawn : reference::kAllTraces)
                            ASSERT_EQ(FirstDifference(reference::LayerOf(plot, drawn), reference::RenderTrace(plot, drawn)), "")
                                << reference::NameOf(drawn) << " with " << reference::NameOf(trace) << " at column " << x
                                << " " << k << " ulps from " << dWhole << ", constant V " << bConstantV << ", R " << c.dR;
                    }
                }
            }
        }
    }
}

// Products too large for the fast row computation, or not finite, take their rows from the value
// function, whose rows are saturated far off the layer; around the fast limit (2^30 pixels) a trace
// has columns on both sides of it. Each steep segment that comes back from far away crosses the
// layer where those exact rows put it.
TEST(TraceLayers, EqualTheExactRowsWhereProductsLieBeyondTheFastLimitOrAreNotFinite)
{
    const double kFastLimit = 1073741824.0;
    CRecordingOwner owner;
    CWaveformPlot plot;
    ASSERT_EQ(plot.Create(&owner, 371, 220, 1.0, 1.0, 1.0), TRUE);
    plot.SetConstantI(TRUE);
    const double dScale = PlotInternals::PixelsPerUnit(plot);
    const double amplitudes[] = {kFastLimit / dScale * 0.999, kFastLimit / dScale * 1.001, 1.5e9, 1e300,
                                 std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
    for (const double dR : amplitudes) {
        // In constant-current mode V(R) is R sin(theta) and V (in) Z sin(theta + phi).
        plot.SetR(dR);
        for (reference::Trace trace : {reference::Trace::VR, reference::Trace::Vin})
            EXPECT_EQ(FirstDifference(reference::LayerOf(plot, trace), reference::RenderTrace(plot, trace)), "")
                << reference::NameOf(trace) << " at R " << dR;
        EXPECT_EQ(FirstDifference(plot.Composite(), reference::RenderComposite(plot)), "") << "R " << dR;
    }
}

// The rule for traces widened for a screen of high resolution: column by column, each trace's
// pixels are one run of rows at least as tall as the pen is wide (2 x the pen scale), and each run
// overlaps or touches the next column's. A spur (a run split by black), a notch (a run thinner than
// the pen) or a gap (neighbours that do not meet) breaks it. Runs cut by the layer's top or bottom
// edge are left out.
TEST(TraceLayers, AtPenScales2And3EachColumnIsOneRunAtLeastThePenTallTouchingItsNeighbours)
{
    struct Circuit {
        double dR, dL, dC;
        BOOL bConstantV;
        double dFullScale;
    };
    // Gentle and steep slopes, in both modes: the steep ones at scale x10 stay on the layer.
    const Circuit circuits[] = {{1.0, 1.0, 1.0, TRUE, 1.5},   {1.0, 1.0, 1.0, FALSE, 1.5}, {1.0, 10.0, 10.0, FALSE, 15.0},
                                {0.1, 0.1, 0.1, FALSE, 15.0}, {0.3, 2.0, 0.7, TRUE, 1.5},  {10.0, 0.2, 5.0, FALSE, 15.0}};
    for (const int nPenScale : {2, 3}) {
        const int nPenWidth = 2 * nPenScale;
        for (const Circuit& c : circuits) {
            CRecordingOwner owner;
            CWaveformPlot plot;
            ASSERT_EQ(plot.Create(&owner, 371 * nPenScale, 220 * nPenScale, c.dR, c.dL, c.dC, nPenScale), TRUE);
            plot.SetConstantV(c.bConstantV);
            plot.SetFullScale(c.dFullScale);
            for (reference::Trace trace : reference::kAllTraces) {
                const raster::CSurface& layer = reference::LayerOf(plot, trace);
                struct Run {
                    int nTop = 0, nBottom = 0;
                };
                std::vector<Run> runs;
                for (int x = 0; x < layer.Width(); ++x) {
                    Run run;
                    int nRuns = 0;
                    for (int y = 0; y < layer.Height(); ++y) {
                        const bool bLit = layer.At(x, y) != raster::kBlackPixel;
                        const bool bLitAbove = y > 0 && layer.At(x, y - 1) != raster::kBlackPixel;
                        if (bLit && !bLitAbove) {
                            ++nRuns;
                            run.nTop = y;
                        }
                        if (bLit)
                            run.nBottom = y + 1;
                    }
                    const std::string szWhere = std::string(reference::NameOf(trace)) + " column " + std::to_string(x) +
                                                " pen scale " + std::to_string(nPenScale) + " R " + std::to_string(c.dR);
                    ASSERT_LE(nRuns, 1) << "a spur: " << szWhere;
                    const bool bCut = nRuns == 0 || run.nTop == 0 || run.nBottom == layer.Height();
                    if (!bCut) {
                        ASSERT_GE(run.nBottom - run.nTop, nPenWidth) << "a notch: " << szWhere;
                    }
                    if (!bCut && !runs.empty() && runs.back().nBottom > runs.back().nTop) {
                        ASSERT_TRUE(run.nTop <= runs.back().nBottom && runs.back().nTop <= run.nBottom) << "a gap: " << szWhere;
                    }
                    runs.push_back(bCut ? Run{} : run);
                }
            }
        }
    }
}

TEST(TraceLayers, FarValuesAreClippedNotDrawnAlongTheEdge)
{
    // At resonance in constant-voltage mode V(L) reaches 100 at scale x1: more than 30 layer
    // heights. Where it is off the layer nothing may be drawn on the top or bottom rows except
    // where the steep segments cross them.
    CRecordingOwner owner;
    CWaveformPlot plot;
    ASSERT_EQ(plot.Create(&owner, 371, 220, 0.1, 10.0, 0.1), TRUE);
    const raster::CSurface vl = reference::LayerOf(plot, reference::Trace::VL);
    for (int nRow : {0, 1, 218, 219}) {
        int nInked = 0;
        for (int x = 0; x < 371; ++x)
            nInked += vl.At(x, nRow) != raster::kBlackPixel;
        EXPECT_LE(nInked, 12) << "row " << nRow;
    }
}

TEST(TraceLayers, AOneColumnLayerStaysBlack)
{
    CRecordingOwner owner;
    CWaveformPlot plot;
    ASSERT_EQ(plot.Create(&owner, 1, 50, 1.0, 1.0, 1.0), TRUE);
    for (reference::Trace trace : reference::kAllTraces)
        for (int y = 0; y < 50; ++y)
            EXPECT_EQ(reference::LayerOf(plot, trace).At(0, y), raster::kBlackPixel);
}

// Drawing writes the composite pixels it changes: after every drawing operation the composite is
// the OR of the background and the visible layers, and the owner is not asked to repaint.
TEST(TraceLayers, EachDrawingLeavesTheCompositeCurrentAndTheOwnerAlone)
{
    CRecordingOwner owner;
    CWaveformPlot plot;
    ASSERT_EQ(plot.Create(&owner, 100, 60, 1.0, 1.0, 2.0), TRUE);
    plot.ShowVL(FALSE);
    PlotInternals::R(plot) = 5.0;
    PlotInternals::ConstantV(plot) = FALSE;
    plot.ComputeImpedance();
    owner.Clear();
    const std::pair<reference::Trace, void (CWaveformPlot::*)()> drawings[] = {
        {reference::Trace::VR, &CWaveformPlot::DrawVR},   {reference::Trace::VL, &CWaveformPlot::DrawVL},
        {reference::Trace::VC, &CWaveformPlot::DrawVC},   {reference::Trace::Vin, &CWaveformPlot::DrawVin},
        {reference::Trace::Iin, &CWaveformPlot::DrawIin},
    };
    for (const auto& [trace, pDraw] : drawings) {
        const raster::CSurface before = reference::CopyOf(plot.Composite());
        (plot.*pDraw)();
        EXPECT_EQ(FirstDifference(reference::LayerOf(plot, trace), reference::RenderTrace(plot, trace)), "")
            << reference::NameOf(trace);
        EXPECT_EQ(FirstDifference(plot.Composite(), reference::RenderComposite(plot)), "") << reference::NameOf(trace);
        // Hidden, V(L) changes no pixel of the composite; every other drawing here changes some.
        EXPECT_EQ(FirstDifference(plot.Composite(), before).empty(), trace == reference::Trace::VL)
            << reference::NameOf(trace);
    }
    plot.DrawAllTraces();
    EXPECT_EQ(FirstDifference(plot.Composite(), reference::RenderComposite(plot)), "");
    EXPECT_EQ(owner.m_nRefreshes, 0);
    EXPECT_TRUE(owner.m_impedances.empty());
}

} // namespace
