/*
 * Checks which trace layers each plot operation redraws, that the owner is refreshed once per
 * operation only after the composite already matches, and when the impedance readout is sent. The
 * parameterized test runs each RuleCase on a plot whose column advance was changed behind the
 * setters, which separates redrawn layers from untouched ones. The Setters fixture compares
 * clamping of C, hidden traces, flag storage and repeated setter calls against freshly created
 * plots or stored internals.
 */
#include "engine/waveform_plot.h"
#include "recording_owner.h"
#include "reference_render.h"
#include "plot_internals.h"

#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <set>
#include <string>

namespace {

using reference::CopyOf;
using reference::FirstDifference;
using reference::Trace;

struct RuleCase {
    const char* szName;
    BOOL bConstantV;
    std::function<void(CWaveformPlot&)> change; // repeats the value held, or shows/hides
    // These layers must match a fresh rendering and differ from their old pixels; every other
    // layer must stay pixel for pixel unchanged.
    std::set<Trace> redrawn;
    // Whether the operation must send exactly one ShowImpedance.
    bool bComputesImpedance;
    // Names the case in test listings instead of dumping its bytes.
    friend void PrintTo(const RuleCase& c, std::ostream* pOut) { *pOut << c.szName; }
};

class RefreshRules : public ::testing::TestWithParam<RuleCase> {};

// Each trace layer is first made stale by a change of the column advance that no setter sees.
// A layer that the operation redraws then follows the new advance; one that it leaves alone keeps
// its old pixels. The operation repeats the value held, so the redrawn layers differ from the old
// ones only through the advance.
TEST_P(RefreshRules, RedrawExactlyTheLayersWhoseWaveformChanges)
{
    const RuleCase& c = GetParam();
    CRecordingOwner owner;
    CWaveformPlot plot;
    ASSERT_EQ(plot.Create(&owner, 371, 220, 1.0, 3.0, 0.7), TRUE);
    plot.SetConstantV(c.bConstantV);

    std::vector<raster::CSurface> before;
    for (Trace trace : reference::kAllTraces)
        before.push_back(CopyOf(reference::LayerOf(plot, trace)));
    // Scaling the advance by 1.37 changes every column's sample, so any redrawn layer differs from
    // its saved copy; no setter runs here, so nothing is redrawn yet.
    PlotInternals::RadiansPerPixel(plot) *= 1.37;
    // Counts taken during Create and SetConstantV are dropped, so only the operation under test is
    // counted.
    owner.Clear();
    bool bComposedBeforeRefresh = false;
    // This runs inside RefreshPlot, so it checks that the composite is already rebuilt from the
    // current layers when the owner is told to repaint.
    owner.m_onRefresh = [&] {
        bComposedBeforeRefresh = reference::SameSurface(plot.Composite(), reference::RenderComposite(plot));
    };

    c.change(plot);

    for (std::size_t i = 0; i < before.size(); ++i) {
        const Trace trace = reference::kAllTraces[i];
        const raster::CSurface& layer = reference::LayerOf(plot, trace);
        if (c.redrawn.count(trace) != 0) {
            EXPECT_EQ(FirstDifference(layer, reference::RenderTrace(plot, trace)), "") << reference::NameOf(trace);
            EXPECT_NE(FirstDifference(layer, before[i]), "") << reference::NameOf(trace) << " was not redrawn";
        } else {
            EXPECT_EQ(FirstDifference(layer, before[i]), "") << reference::NameOf(trace) << " was redrawn";
        }
    }
    // The refresh count is one even for a Show call that redraws no layer.
    EXPECT_EQ(owner.m_nRefreshes, 1);
    EXPECT_TRUE(bComposedBeforeRefresh);
    EXPECT_EQ(owner.m_impedances.size(), c.bComputesImpedance ? 1u : 0u);
}

const std::set<Trace> kAll = {Trace::Vin, Trace::Iin, Trace::VR, Trace::VL, Trace::VC};
const std::set<Trace> kAllButVin = {Trace::Iin, Trace::VR, Trace::VL, Trace::VC};

// Under constant voltage, a component change redraws all but Vin; under constant current, it
// redraws only Vin and that component's voltage. Source-mode and full-scale calls redraw all five
// even when they repeat the held value. Show calls redraw nothing, and only component setters send
// an impedance.
INSTANTIATE_TEST_SUITE_P(
    Operations, RefreshRules,
    ::testing::Values(
        RuleCase{"SetRConstantV", TRUE, [](CWaveformPlot& p) { p.SetR(p.R()); }, kAllButVin, true},
        RuleCase{"SetLConstantV", TRUE, [](CWaveformPlot& p) { p.SetL(p.L()); }, kAllButVin, true},
        RuleCase{"SetCConstantV", TRUE, [](CWaveformPlot& p) { p.SetC(p.C()); }, kAllButVin, true},
        RuleCase{"SetRConstantI", FALSE, [](CWaveformPlot& p) { p.SetR(p.R()); }, {Trace::VR, Trace::Vin}, true},
        RuleCase{"SetLConstantI", FALSE, [](CWaveformPlot& p) { p.SetL(p.L()); }, {Trace::VL, Trace::Vin}, true},
        RuleCase{"SetCConstantI", FALSE, [](CWaveformPlot& p) { p.SetC(p.C()); }, {Trace::VC, Trace::Vin}, true},
        RuleCase{"SetConstantVAgain", TRUE, [](CWaveformPlot& p) { p.SetConstantV(TRUE); }, kAll, false},
        RuleCase{"SetConstantIAgain", FALSE, [](CWaveformPlot& p) { p.SetConstantI(TRUE); }, kAll, false},
        RuleCase{"SetFullScaleAgain", TRUE, [](CWaveformPlot& p) { p.SetFullScale(p.FullScale()); }, kAll, false},
        RuleCase{"SetFullScaleConstantI", FALSE, [](CWaveformPlot& p) { p.SetFullScale(p.FullScale()); }, kAll, false},
        RuleCase{"ShowVin", TRUE, [](CWaveformPlot& p) { p.ShowVin(FALSE); }, {}, false},
        RuleCase{"ShowIin", FALSE, [](CWaveformPlot& p) { p.ShowIin(FALSE); }, {}, false},
        RuleCase{"ShowVR", TRUE, [](CWaveformPlot& p) { p.ShowVR(FALSE); }, {}, false},
        RuleCase{"ShowVL", FALSE, [](CWaveformPlot& p) { p.ShowVL(TRUE); }, {}, false},
        RuleCase{"ShowVC", TRUE, [](CWaveformPlot& p) { p.ShowVC(FALSE); }, {}, false}),
    [](const auto& info) { return std::string(info.param.szName); });

class Setters : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(m_plot.Create(&m_owner, 371, 220, 1.0, 1.0, 1.0), TRUE); }

    CRecordingOwner m_owner;
    CWaveformPlot m_plot;
};

// 0.05 lies under the lowest slider value 0.1, so C is stored as 0.1, and the readout and picture
// must equal those of a plot created with C at 0.1.
TEST_F(Setters, SetCBelowTheFloorDrawsAndShowsTheCircuitOfTheFloor)
{
    m_owner.Clear();
    m_plot.SetC(0.05);
    EXPECT_EQ(m_plot.C(), 0.1);
    CRecordingOwner otherOwner;
    CWaveformPlot atFloor;
    ASSERT_EQ(atFloor.Create(&otherOwner, 371, 220, 1.0, 1.0, 0.1), TRUE);
    ASSERT_EQ(m_owner.m_impedances.size(), 1u);
    EXPECT_EQ(m_owner.m_impedances[0], otherOwner.m_impedances[0]);
    EXPECT_EQ(FirstDifference(m_plot.Composite(), atFloor.Composite()), "");
}

// Show calls redraw no layer, as the cases above require, so VR's new layer here must come from
// SetR while it was hidden.
TEST_F(Setters, AHiddenTraceIsKeptCurrentAndShowsItsNewStateWhenShownAgain)
{
    m_plot.ShowVR(FALSE);
    m_plot.SetR(5.0);
    m_plot.ShowVR(TRUE);
    CRecordingOwner otherOwner;
    CWaveformPlot fresh;
    ASSERT_EQ(fresh.Create(&otherOwner, 371, 220, 5.0, 1.0, 1.0), TRUE);
    EXPECT_EQ(FirstDifference(reference::LayerOf(m_plot, Trace::VR), reference::LayerOf(fresh, Trace::VR)), "");
    EXPECT_EQ(FirstDifference(m_plot.Composite(), fresh.Composite()), "");
}

// SetConstantI stores the logical negation, so any nonzero argument, even -4, gives 0, and FALSE
// gives 1; SetConstantV and ShowVC store their arguments, 2 and 7, unchanged.
TEST_F(Setters, FlagsAreStoredAsGivenAndConstantINegatesItsArgument)
{
    m_plot.SetConstantI(TRUE);
    EXPECT_EQ(PlotInternals::ConstantV(m_plot), 0);
    m_plot.SetConstantI(FALSE);
    EXPECT_EQ(PlotInternals::ConstantV(m_plot), 1);
    m_plot.SetConstantI(-4);
    EXPECT_EQ(PlotInternals::ConstantV(m_plot), 0);
    m_plot.SetConstantV(2);
    EXPECT_EQ(PlotInternals::ConstantV(m_plot), 2);
    m_plot.ShowVC(7);
    EXPECT_EQ(PlotInternals::Shown(m_plot, waveform::Trace::VC), 7);
    // 2 selects constant voltage: the source voltage is white.
    const raster::Pixel kWhite = 0xFFFFFFFF;
    bool bWhite = false;
    const raster::CSurface vin = reference::LayerOf(m_plot, Trace::Vin);
    // Any white pixel in column 100 counts, whichever row the trace crosses it at.
    for (int y = 0; y < 220 && !bWhite; ++y)
        bWhite = vin.At(100, y) == kWhite;
    EXPECT_TRUE(bWhite);
}

// These values equal those set in SetUp, yet each call still sends one impedance and one refresh.
TEST_F(Setters, ComponentSettersRewriteTheReadoutsEvenWithTheSameValue)
{
    m_owner.Clear();
    m_plot.SetR(1.0);
    m_plot.SetL(1.0);
    m_plot.SetC(1.0);
    EXPECT_EQ(m_owner.m_impedances.size(), 3u);
    EXPECT_EQ(m_owner.m_nRefreshes, 3);
}

} // namespace
