#include "engine/waveform_plot.h"
#include "recording_owner.h"
#include "reference_render.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

using reference::FirstDifference;

// Random sequences of what a user can do, on plots of several sizes: after every operation each
// trace layer must be the plain rendering of the state, and the composite the OR of the
// background and the visible layers, however the engine got there.
TEST(RandomSequences, EveryLayerEqualsThePlainRenderingAfterEveryOperation)
{
    struct Size {
        int nWidth, nHeight, nPenScale;
    };
    const Size sizes[] = {{371, 220, 1}, {57, 31, 1}, {2, 5, 1}, {742, 440, 1}, {742, 440, 2}, {57, 31, 3}};
    for (unsigned nSeed = 1; nSeed <= 18; ++nSeed) {
        std::mt19937 rng(nSeed);
        const Size size = sizes[nSeed % 6];
        CRecordingOwner owner;
        CWaveformPlot plot;
        ASSERT_EQ(plot.Create(&owner, size.nWidth, size.nHeight, 1.0, 1.0, 1.0, size.nPenScale), TRUE);
        std::uniform_int_distribution<int> operation(0, 9);
        std::uniform_int_distribution<int> position(0, 200);
        std::uniform_int_distribution<int> step(-3, 3);
        int nPosition[3] = {100, 100, 100};
        for (int i = 0; i < 120; ++i) {
            const int nOp = operation(rng);
            if (nOp < 3) {
                // Mostly small slider steps, sometimes a jump anywhere.
                int& p = nPosition[nOp];
                p = (i % 7 == 0) ? position(rng) : std::clamp(p + step(rng), 0, 200);
                const double dValue = std::pow(10.0, p * 0.01 - 1.0);
                if (nOp == 0)
                    plot.SetR(dValue);
                else if (nOp == 1)
                    plot.SetL(dValue);
                else
                    plot.SetC(dValue);
            } else if (nOp == 3) {
                plot.SetConstantV(TRUE);
            } else if (nOp == 4) {
                plot.SetConstantI(TRUE);
            } else if (nOp == 5) {
                plot.SetFullScale(rng() % 2 ? 15.0 : 1.5);
            } else {
                const BOOL bShow = static_cast<BOOL>(rng() % 2);
                switch (rng() % 5) {
                case 0: plot.ShowVin(bShow); break;
                case 1: plot.ShowIin(bShow); break;
                case 2: plot.ShowVR(bShow); break;
                case 3: plot.ShowVL(bShow); break;
                default: plot.ShowVC(bShow); break;
                }
            }
            for (reference::Trace trace : reference::kAllTraces)
                ASSERT_EQ(FirstDifference(reference::LayerOf(plot, trace), reference::RenderTrace(plot, trace)), "")
                    << "seed " << nSeed << " step " << i << " " << reference::NameOf(trace);
            ASSERT_EQ(FirstDifference(plot.Composite(), reference::RenderComposite(plot)), "")
                << "seed " << nSeed << " step " << i;
        }
    }
}

} // namespace
