#include "engine/waveform_plot.h"
#include "recording_owner.h"
#include "reference_render.h"
#include "plot_internals.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

// Surfaces and the plot's coverage take their memory from the nothrow array form of operator new.
// This binary replaces it so that a test can make the n-th of them fail to be made.
namespace {
int g_nFailAt = 0; // 0: never fail; n: the n-th allocation from now fails
int g_nCount = 0;
} // namespace

void* operator new[](std::size_t nBytes, const std::nothrow_t&) noexcept
{
    if (g_nFailAt != 0 && ++g_nCount == g_nFailAt)
        return nullptr;
    return std::malloc(nBytes == 0 ? 1 : nBytes);
}

void operator delete[](void* p) noexcept
{
    std::free(p);
}

void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

class LayerFailure : public ::testing::TestWithParam<int> {
protected:
    void TearDown() override { g_nFailAt = 0; }
};

TEST_P(LayerFailure, FreesTheLayersAlreadyMadeAndKeepsWorkingWithout)
{
    CRecordingOwner owner;
    CWaveformPlot plot;
    g_nCount = 0;
    g_nFailAt = GetParam();
    EXPECT_EQ(plot.Create(&owner, 371, 220, 1.0, 2.0, 3.0), FALSE);
    g_nFailAt = 0;

    for (const raster::CSurface& layer : reference::AllLayers(plot))
        EXPECT_TRUE(layer.IsEmpty());
    // What was recorded before the layers stays; the impedance was never computed.
    EXPECT_EQ(PlotInternals::Dlg(plot), &owner);
    EXPECT_EQ(plot.Width(), 371);
    EXPECT_EQ(plot.L(), 2.0);
    EXPECT_EQ(PlotInternals::CenterY(plot), 110);
    EXPECT_TRUE(owner.m_impedances.empty());

    // The setters still run their steps, drawing nothing and failing nowhere.
    plot.SetR(5.0);
    plot.SetConstantI(TRUE);
    plot.ShowVR(FALSE);
    plot.SetFullScale(15.0);
    EXPECT_EQ(owner.m_impedances.size(), 1u);
    EXPECT_EQ(owner.m_nRefreshes, 4);
    EXPECT_TRUE(plot.Composite().IsEmpty());
}

// The composite, the coverage: no trace layer nor background is kept, so there is none to fail.
INSTANTIATE_TEST_SUITE_P(EachLayer, LayerFailure, ::testing::Range(1, 3));

} // namespace
