/*
 * Checks the plot's layers against reference renderings. Create must build a background, one layer
 * for each trace and their composite at the requested size and pen scale, and each setter must
 * leave them matching. Further tests cover clamping of the pen scale, which traces make up the
 * composite, how Create fails without an owner or with a zero width, DeleteLayers, and calls made
 * before any Create. An empty string from FirstDifference means the two surfaces match.
 */
#include "engine/waveform_plot.h"
#include "recording_owner.h"
#include "reference_render.h"
#include "plot_internals.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>

namespace {

using reference::FirstDifference;

struct SizeCase {
    int nWidth, nHeight;
    // Prints a case as width x height in test listings.
    friend void PrintTo(const SizeCase& c, std::ostream* pOut) { *pOut << c.nWidth << "x" << c.nHeight; }
};

class CreatedPlot : public ::testing::TestWithParam<SizeCase> {};

TEST_P(CreatedPlot, HoldsTheBackgroundEveryTraceAndTheirComposite)
{
    const SizeCase& c = GetParam();
    CRecordingOwner owner;
    CWaveformPlot plot;
    // With R = L = C = 1 the reactance is 1 - 1 = 0, so the one notification carries Z = 1 and
    // phase 0.
    ASSERT_EQ(plot.Create(&owner, c.nWidth, c.nHeight, 1.0, 1.0, 1.0), TRUE);

    for (const raster::CSurface& layer : reference::AllLayers(plot)) {
        EXPECT_EQ(layer.Width(), c.nWidth);
        EXPECT_EQ(layer.Height(), c.nHeight);
    }
    EXPECT_EQ(FirstDifference(PlotInternals::Background(plot), reference::RenderBackground(c.nWidth, c.nHeight)), "");
    for (reference::Trace trace : reference::kAllTraces)
        EXPECT_EQ(FirstDifference(reference::LayerOf(plot, trace), reference::RenderTrace(plot, trace)), "")
            << reference::NameOf(trace);
    EXPECT_EQ(FirstDifference(plot.Composite(), reference::RenderComposite(plot)), "");

    // Create computes the impedance once and leaves the repaint to its caller.
    ASSERT_EQ(owner.m_impedances.size(), 1u);
    EXPECT_EQ(owner.m_impedances[0], std::make_pair(1.0, 0.0));
    // Create leaves the repaint to its caller, so no refresh is counted.
    EXPECT_EQ(owner.m_nRefreshes, 0);
}

// The plot's own size, an odd height, a single row and column, and one larger than 640 x 480, whose
// composite must be rebuilt whole.
INSTANTIATE_TEST_SUITE_P(Sizes, CreatedPlot,
                         ::testing::Values(SizeCase{371, 220}, SizeCase{371, 221}, SizeCase{1, 1}, SizeCase{2, 3},
                                           SizeCase{700, 520}));

struct ScaleCase {
    // nPenScale multiplies every pen's width; the geometry is computed from width and height only.
    int nWidth, nHeight, nPenScale;
    friend void PrintTo(const ScaleCase& c, std::ostream* pOut)
    {
        *pOut << c.nWidth << "x" << c.nHeight << " pens x" << c.nPenScale;
    }
};

class ScaledPlot : public ::testing::TestWithParam<ScaleCase> {};

// Layers made at a screen's device resolution: the geometry follows the size alone, and every
// pen is the scale times as wide.
TEST_P(ScaledPlot, DrawsEveryLineTheScaleTimesAsWide)
{
    const ScaleCase& c = GetParam();
    CRecordingOwner owner;
    CWaveformPlot plot;
    // The pen scale is Create's optional seventh argument.
    ASSERT_EQ(plot.Create(&owner, c.nWidth, c.nHeight, 1.0, 1.0, 1.0, c.nPenScale), TRUE);
    EXPECT_EQ(plot.PenScale(), c.nPenScale);
    // The zero line and the scale match an unscaled plot of the same size.
    EXPECT_EQ(PlotInternals::CenterY(plot), c.nHeight >> 1);
    EXPECT_EQ(PlotInternals::PixelsPerUnit(plot), c.nHeight / 3.0);
    EXPECT_EQ(plot.Composite().Width(), c.nWidth);
    EXPECT_EQ(FirstDifference(PlotInternals::Background(plot), reference::RenderBackground(c.nWidth, c.nHeight, c.nPenScale)), "");
    // Steep, flat and far-off segments, in both source modes and at both scales.
    for (BOOL bConstantV : {TRUE, FALSE}) {
        plot.SetConstantV(bConstantV);
        for (double dFullScale : {1.5, 15.0}) {
            plot.SetFullScale(dFullScale);
            // R = 0.1 and L = 10 with C = 1 give X = 9 and a large amplitude, producing the steep
            // and off-surface segments.
            plot.SetR(0.1);
            plot.SetL(10.0);
            for (reference::Trace trace : reference::kAllTraces)
                ASSERT_EQ(FirstDifference(reference::LayerOf(plot, trace), reference::RenderTrace(plot, trace)), "")
                    << reference::NameOf(trace) << " constant V " << bConstantV << " scale " << dFullScale;
            // ASSERT stops at the first mismatch rather than flooding the log over every later
            // combination.
            ASSERT_EQ(FirstDifference(plot.Composite(), reference::RenderComposite(plot)), "");
            // Putting R and L back makes the next combination start from the same circuit.
            plot.SetR(1.0);
            plot.SetL(1.0);
        }
    }
}

// The window's plot at a device pixel ratio of 2 and 3, an odd height, and layers narrower than a
// pen.
INSTANTIATE_TEST_SUITE_P(Scales, ScaledPlot,
                         ::testing::Values(ScaleCase{742, 440, 2}, ScaleCase{1113, 660, 3}, ScaleCase{371, 221, 2},
                                           ScaleCase{3, 2, 4}, ScaleCase{1, 1, 2}));

TEST(Background, IsBlackWithTheLeftColumnAndTheZeroLineInTeal)
{
    CRecordingOwner owner;
    CWaveformPlot plot;
    // For a height of 7 the zero line is row 3 (7 >> 1).
    ASSERT_EQ(plot.Create(&owner, 9, 7, 1.0, 1.0, 1.0), TRUE);
    const raster::Pixel kTeal = 0xFF008080;
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x)
            EXPECT_EQ(PlotInternals::Background(plot).At(x, y), (x == 0 || y == 3) ? kTeal : raster::kBlackPixel) << x << "," << y;

    // Twice as wide: the pixel to the right of the left column and the one below the zero line.
    CWaveformPlot scaled;
    // At pen scale 2 the lines grow to the right and downward: columns 0 and 1, rows 3 and 4.
    ASSERT_EQ(scaled.Create(&owner, 9, 7, 1.0, 1.0, 1.0, 2), TRUE);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x)
            EXPECT_EQ(PlotInternals::Background(scaled).At(x, y), (x <= 1 || y == 3 || y == 4) ? kTeal : raster::kBlackPixel)
                << x << "," << y;
}

// Regression: a pen scale near INT_MAX overflowed the trace pen's width (found by the fuzzer).
TEST(PenScale, IsHeldBetweenOneAndTheMaximum)
{
    // Each pair is a requested pen scale and the one kept: values are held between 1 and
    // kMaxPenScale.
    const int cases[][2] = {{INT_MAX, CWaveformPlot::kMaxPenScale},
                            {CWaveformPlot::kMaxPenScale + 1, CWaveformPlot::kMaxPenScale},
                            {0, 1},
                            {INT_MIN, 1},
                            {3, 3}};
    for (const auto& c : cases) {
        CRecordingOwner owner;
        CWaveformPlot plot;
        ASSERT_EQ(plot.Create(&owner, 30, 20, 1.0, 1.0, 1.0, c[0]), TRUE);
        EXPECT_EQ(plot.PenScale(), c[1]) << c[0];
        // The composite still matches the reference at the kept scale, so drawing uses the clamped
        // value.
        EXPECT_EQ(FirstDifference(plot.Composite(), reference::RenderComposite(plot)), "") << c[0];
    }
}

TEST(Composite, IsTheOrOfTheBackgroundAndExactlyTheVisibleLayers)
{
    CRecordingOwner owner;
    CWaveformPlot plot;
    ASSERT_EQ(plot.Create(&owner, 700, 490, 1.0, 10.0, 10.0), TRUE);
    // Each of the five bits turns on one trace, so the 32 masks cover every subset. A nonzero bit
    // such as nMask & 2 converts to a true BOOL.
    for (int nMask = 0; nMask < 32; ++nMask) {
        plot.ShowVin(nMask & 1);
        plot.ShowIin(nMask & 2);
        plot.ShowVR(nMask & 4);
        plot.ShowVL(nMask & 8);
        plot.ShowVC(nMask & 16);
        ASSERT_EQ(FirstDifference(plot.Composite(), reference::RenderComposite(plot)), "") << "mask " << nMask;
    }
    // With nothing shown the composite is the background.
    for (auto pShow : {&CWaveformPlot::ShowVin, &CWaveformPlot::ShowIin, &CWaveformPlot::ShowVR,
                       &CWaveformPlot::ShowVL, &CWaveformPlot::ShowVC})
        (plot.*pShow)(FALSE);
    // With every trace hidden the composite must equal the background pixel for pixel.
    EXPECT_EQ(FirstDifference(plot.Composite(), PlotInternals::Background(plot)), "");
}

TEST(CreateFailure, WithoutAnOwnerOrItsWindowNothingChanges)
{
    CRecordingOwner windowless(false);
    for (IPlotOwner* pOwner : {static_cast<IPlotOwner*>(nullptr), static_cast<IPlotOwner*>(&windowless)}) {
        CWaveformPlot plot;
        // A null owner and an owner without a window both make Create fail before it records
        // anything. Every field keeps its starting value: width 0, R, L and C 0.1, Z 0, pixels per
        // unit and radians per pixel 1.
        EXPECT_EQ(plot.Create(pOwner, 371, 220, 1.0, 2.0, 3.0), FALSE);
        EXPECT_EQ(PlotInternals::Dlg(plot), nullptr);
        EXPECT_EQ(plot.Width(), 0);
        EXPECT_EQ(plot.Height(), 0);
        EXPECT_EQ(plot.R(), 0.1);
        EXPECT_EQ(plot.L(), 0.1);
        EXPECT_EQ(plot.C(), 0.1);
        EXPECT_EQ(plot.Z(), 0.0);
        EXPECT_EQ(PlotInternals::CenterY(plot), 0);
        EXPECT_EQ(PlotInternals::PixelsPerUnit(plot), 1.0);
        EXPECT_EQ(PlotInternals::RadiansPerPixel(plot), 1.0);
        EXPECT_TRUE(PlotInternals::Background(plot).IsEmpty());
        EXPECT_TRUE(plot.Composite().IsEmpty());
    }
    EXPECT_TRUE(windowless.m_impedances.empty());
}

TEST(CreateFailure, ASizeWithNoLayerLeavesNoSurfaceButKeepsTheState)
{
    CRecordingOwner owner;
    CWaveformPlot plot;
    // A zero width fails only once the layers are attempted. By then the owner, height, R and zero
    // line are stored, but the impedance has not been computed.
    EXPECT_EQ(plot.Create(&owner, 0, 220, 2.0, 3.0, 4.0), FALSE);
    EXPECT_EQ(PlotInternals::Dlg(plot), &owner);
    EXPECT_EQ(plot.Height(), 220);
    EXPECT_EQ(plot.R(), 2.0);
    EXPECT_EQ(PlotInternals::CenterY(plot), 110);
    for (const raster::CSurface& layer : reference::AllLayers(plot))
        EXPECT_TRUE(layer.IsEmpty());
    EXPECT_TRUE(owner.m_impedances.empty());
}

TEST(Layers, DeleteLayersFreesEveryLayerOnceAndKeepsTheRest)
{
    CRecordingOwner owner;
    CWaveformPlot plot;
    ASSERT_EQ(plot.Create(&owner, 40, 30, 1.0, 1.0, 1.0), TRUE);
    // The second call finds every layer already empty. Neither call may change the geometry or the
    // owner.
    plot.DeleteLayers();
    plot.DeleteLayers();
    for (const raster::CSurface& layer : reference::AllLayers(plot))
        EXPECT_TRUE(layer.IsEmpty());
    EXPECT_EQ(plot.Width(), 40);
    EXPECT_EQ(PlotInternals::CenterY(plot), 15);
    EXPECT_EQ(PlotInternals::Dlg(plot), &owner);
}

TEST(Layers, WithoutAnOwnerDrawingAndComposingDoNothing)
{
    CWaveformPlot plot;
    // Before Create there is no owner, so drawing and composing produce nothing.
    plot.DrawAllTraces();
    plot.Compose();
    plot.SetR(2.0);
    plot.SetConstantI(TRUE);
    plot.ShowVR(FALSE);
    plot.SetFullScale(15.0);
    EXPECT_EQ(plot.R(), 2.0);
    // SetConstantI(TRUE) clears ConstantV, so one flag holds both source modes.
    EXPECT_EQ(PlotInternals::ConstantV(plot), 0);
    EXPECT_EQ(PlotInternals::Shown(plot, waveform::Trace::VR), 0);
    EXPECT_EQ(plot.FullScale(), 15.0);
    EXPECT_TRUE(plot.Composite().IsEmpty());
}

} // namespace
