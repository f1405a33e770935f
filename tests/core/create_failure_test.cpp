#include "engine/waveform_plot.h"
#include "recording_owner.h"
#include "reference_render.h"
#include "plot_internals.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

// Surfaces and the plot's coverage take their memory from the nothrow array form of operator new,
// the traces' state for each column from the plain form. This binary replaces both, so that a test
// can make the n-th array of the first kind fail, and count the bytes that every allocation gets.
namespace {
int g_nFailAt = 0; // 0: never fail; n: the n-th nothrow array allocation from now fails
int g_nCount = 0;
std::size_t g_nBytesGiven = 0;
// Larger requests fail, as on a machine without the memory, whatever the system would promise.
constexpr std::size_t kMostBytes = std::size_t{1} << 30;

[[nodiscard]] void* Allocate(std::size_t nBytes) noexcept
{
    if (nBytes > kMostBytes)
        return nullptr;
    void* p = std::malloc(nBytes == 0 ? 1 : nBytes);
    if (p != nullptr)
        g_nBytesGiven += nBytes;
    return p;
}
} // namespace

void* operator new[](std::size_t nBytes, const std::nothrow_t&) noexcept
{
    if (g_nFailAt != 0 && ++g_nCount == g_nFailAt)
        return nullptr;
    return Allocate(nBytes);
}

void* operator new(std::size_t nBytes)
{
    void* p = Allocate(nBytes);
    if (p == nullptr)
        throw std::bad_alloc();
    return p;
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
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

// A plot whose planes cannot be had fails before the traces' state for each column is made: for a
// plot wide enough that state alone would take gigabytes first.
TEST(PlotTooLarge, FailsBeforeTheTracesTakeAByteAColumn)
{
    constexpr int kColumns = 1 << 20;
    CRecordingOwner owner;
    CWaveformPlot plot;
    // A terapixel: no plane can be had, while the traces' state for its columns (tens of megabytes)
    // could.
    const std::size_t nGivenBefore = g_nBytesGiven;
    EXPECT_EQ(plot.Create(&owner, kColumns, kColumns, 1.0, 2.0, 3.0), FALSE);
    EXPECT_LT(g_nBytesGiven - nGivenBefore, std::size_t{kColumns});
}

} // namespace
