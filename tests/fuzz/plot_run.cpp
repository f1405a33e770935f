#include "plot_run.h"

#include "engine/waveform_plot.h"
#include "recording_owner.h"
#include "reference_render.h"
#include "plot_internals.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <span>
#include <string>

// Counters that libFuzzer takes as coverage, as it does every byte in this section: the engine
// takes the same paths whichever traces are shown and in either mode, so without these an input
// that reaches a new combination of them covers nothing new, and the fuzzer keeps it by chance
// alone. One counter for each variant of an operation in each state it leaves, and one for each
// variant after each other (CountState), set when reached. Not static, so that the compiler keeps
// the stores that nothing in the program reads.
extern std::uint8_t g_anStateCounters[];

namespace {

enum class Op : std::uint8_t { Create, DeleteLayers, ComputeImpedance, SetComponent, SetFlag, SetFullScale, Draw, Compose };
constexpr std::uint8_t kOpCount = 8;

// The operation that each value of an operation's byte names, modulo 16. A Create starts the plot
// afresh and costs the most, so one value in 16 names it; the setters, which the window calls on
// every slider step and click, have most of the others. (The mutations' commonest bytes, 0 and
// 0xFF, name setters.)
constexpr std::array<Op, 16> kOpOfByte = {
    Op::SetComponent, Op::SetFlag, Op::Draw,         Op::Compose,      Op::SetComponent, Op::SetFlag,
    Op::SetFullScale, Op::Create,  Op::SetComponent, Op::SetFlag,      Op::DeleteLayers, Op::ComputeImpedance,
    Op::SetFlag,      Op::SetComponent, Op::Draw,    Op::SetFlag};

constexpr std::array<const char*, kOpCount> kOpNames = {
    "Create", "DeleteLayers", "ComputeImpedance", "SetR/SetL/SetC", "SetConstantV/I or Show..", "SetFullScale", "Draw..",
    "Compose"};

struct ComponentSetter {
    void (CWaveformPlot::*pSet)(double);
    double (CWaveformPlot::*pStored)() const;
};
constexpr std::array<ComponentSetter, 3> kComponentSetters = {{
    {&CWaveformPlot::SetR, &CWaveformPlot::R},
    {&CWaveformPlot::SetL, &CWaveformPlot::L},
    {&CWaveformPlot::SetC, &CWaveformPlot::C},
}};

constexpr std::array<void (CWaveformPlot::*)(BOOL), 7> kFlagSetters = {
    &CWaveformPlot::SetConstantV, &CWaveformPlot::SetConstantI, &CWaveformPlot::ShowVin, &CWaveformPlot::ShowIin,
    &CWaveformPlot::ShowVR,       &CWaveformPlot::ShowVL,       &CWaveformPlot::ShowVC};

constexpr std::array<void (CWaveformPlot::*)(), 6> kDrawers = {&CWaveformPlot::DrawVR,  &CWaveformPlot::DrawVL,
                                                               &CWaveformPlot::DrawVC,  &CWaveformPlot::DrawVin,
                                                               &CWaveformPlot::DrawIin, &CWaveformPlot::DrawAllTraces};

// How many impedances the owner has been handed.
int Impedances(const CRecordingOwner& owner)
{
    return static_cast<int>(owner.m_impedances.size());
}

// The variants of each operation that CountState tells apart: how Create ended (made, refused, no
// window), each setter of a component, each setter of a flag with zero or not, each Draw...
constexpr std::array<int, kOpCount> kVariantCounts = {3, 1, 1, 3, 2 * 7, 1, 6, 1};
constexpr std::array<int, kOpCount> kFirstVariant = [] {
    std::array<int, kOpCount> anFirst{};
    for (std::size_t n = 1; n < kOpCount; ++n)
        anFirst[n] = anFirst[n - 1] + kVariantCounts[n - 1];
    return anFirst;
}();
constexpr int kVariantCount = kFirstVariant.back() + kVariantCounts.back();
// Layers made or not, the source mode, which of the five traces are shown, the pen scale up to 3.
constexpr int kStateCount = 2 * 2 * 32 * 3;

} // namespace

__attribute__((section("__libfuzzer_extra_counters")))
std::uint8_t g_anStateCounters[kVariantCount * kStateCount + kVariantCount * kVariantCount];

namespace {

// Layer pixels made by Create and checked, per input; past this the input ends (but for the check
// that follows the last operation), so that every input stays quick.
constexpr std::int64_t kPixelBudget = std::int64_t{1} << 21;

// Equal bit for bit, or both not a number.
bool SameDouble(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

struct Impedance {
    double dZ;
    double dPhase;
};

// Z and the phase of a series circuit, in the order of operations the readouts are defined by.
Impedance ImpedanceOf(double dR, double dL, double dC)
{
    const double dX = dL - (1.0 / dC);
    return {std::sqrt(dR * dR + dX * dX), std::atan2(dX, dR)};
}

// The fields a Create that is refused must leave as they were.
struct Recorded {
    IPlotOwner* pDlg;
    const raster::Pixel* pComposite;
    std::array<int, 4> anFields;
    std::array<double, 7> adFields;

    [[nodiscard]] static Recorded Of(const CWaveformPlot& plot)
    {
        return {PlotInternals::Dlg(plot),
                plot.Composite().Bits(),
                {plot.Width(), plot.Height(), PlotInternals::CenterY(plot), plot.PenScale()},
                {plot.R(), plot.L(), plot.C(), plot.Z(), plot.Phase(), PlotInternals::PixelsPerUnit(plot),
                 PlotInternals::RadiansPerPixel(plot)}};
    }

    [[nodiscard]] bool operator==(const Recorded& other) const
    {
        return pDlg == other.pDlg && pComposite == other.pComposite && anFields == other.anFields &&
               std::equal(adFields.begin(), adFields.end(), other.adFields.begin(), SameDouble);
    }
};

std::span<const raster::Pixel> PixelsOf(const raster::CSurface& surface)
{
    const auto nPixels = static_cast<std::size_t>(surface.Width()) * static_cast<std::size_t>(surface.Height());
    return {surface.Bits(), nPixels};
}

// Empty when the surfaces are equal, else where they first differ.
std::string DifferenceOf(const raster::CSurface& a, const raster::CSurface& b)
{
    const std::span<const raster::Pixel> spA = PixelsOf(a);
    const std::span<const raster::Pixel> spB = PixelsOf(b);
    if (a.Width() == b.Width() && std::equal(spA.begin(), spA.end(), spB.begin(), spB.end()))
        return {};
    return reference::FirstDifference(a, b);
}

// The surfaces the layer check draws into, kept from one input to the next for the few sizes used
// last: under AddressSanitizer each large surface made is memory mapped and touched afresh, which
// would cost more than the drawing, and inputs mostly keep the size of the input they came from.
struct CheckSurfaces {
    raster::CSurface expected; // the background, then ORed with each visible layer
    raster::CSurface layer;    // a layer as the engine has it
    raster::CSurface rendered; // the plain rendering of a layer

    [[nodiscard]] static CheckSurfaces& For(int nWidth, int nHeight)
    {
        static std::array<CheckSurfaces, 4> s_recent;
        const auto isOfSize = [&](const CheckSurfaces& surfaces) {
            return surfaces.expected.Width() == nWidth && surfaces.expected.Height() == nHeight;
        };
        auto it = std::find_if(s_recent.begin(), s_recent.end(), isOfSize);
        if (it == s_recent.end()) {
            // The one used longest ago, last, makes way.
            it = std::prev(s_recent.end());
            for (raster::CSurface* pSurface : {&it->expected, &it->layer, &it->rendered})
                *pSurface = raster::CSurface::Make(nWidth, nHeight);
        }
        std::rotate(s_recent.begin(), it, std::next(it));
        return s_recent.front();
    }
};

// One input's run: a plot, the owners it may be given, and what must hold after each operation
// whatever the arguments were.
//
// What holds after every operation: the owner was asked to repaint once by each setter and never
// otherwise; once Z and the phase have been handed over, they are those of the stored R, L and C;
// after ComputeImpedance and the component setters, C is at least 0.1 (and exactly 0.1 where it
// was not). What holds of the layers, checked after every operation or after the last as the rules
// say: they are all made at the plot's size or none is; the background is the axes; every trace
// layer is the plain rendering of the plot's state; the composite is exactly the background ORed
// with the visible layers, right after a Draw.. too, as drawing writes the composite pixels it
// changes.
class CPlotRun {
public:
    explicit CPlotRun(const PlotRunRules& rules) : m_rules(rules) {}

    void Run(CFuzzInput& input)
    {
        while (!input.IsEmpty() && m_nPixels < kPixelBudget) {
            m_eOp = kOpOfByte[input.Byte() % kOpOfByte.size()];
            const int nVariant = kFirstVariant[static_cast<std::size_t>(m_eOp)] + Perform(input);
            CountState(nVariant);
            CheckCalls();
            if (m_rules.bCheckLayersEveryStep)
                CheckLayers();
            ++m_nStep;
        }
        if (!m_rules.bCheckLayersEveryStep)
            CheckLayers();
    }

private:
    void Require(bool bHolds, const std::string& what) const
    {
        if (bHolds)
            return;
        std::fprintf(stderr, "plot run: step %d, %s: %s\n", m_nStep, kOpNames[static_cast<std::size_t>(m_eOp)],
                     what.c_str());
        std::fprintf(stderr, "  plot %d x %d, pen scale %d, R %a, L %a, C %a, Z %a, phase %a, full scale %a, constant V %d\n",
                     m_plot.Width(), m_plot.Height(), m_plot.PenScale(), m_plot.R(), m_plot.L(), m_plot.C(), m_plot.Z(),
                     m_plot.Phase(), m_plot.FullScale(), PlotInternals::ConstantV(m_plot));
        std::abort();
    }

    [[nodiscard]] bool IsOwned() const { return PlotInternals::Dlg(m_plot) == &m_owner; }

    // Returns which of the operation's variants (kVariantCounts) it was.
    [[nodiscard]] int Perform(CFuzzInput& input)
    {
        switch (m_eOp) {
        case Op::Create: return PerformCreate(input);
        case Op::DeleteLayers:
            m_plot.DeleteLayers();
            return 0;
        case Op::ComputeImpedance: {
            const double dC = m_plot.C();
            const int nImpedances = Impedances(m_owner);
            m_plot.ComputeImpedance();
            CheckComputed(dC, nImpedances);
            return 0;
        }
        case Op::SetComponent: {
            const std::size_t nSetter = input.Byte() % kComponentSetters.size();
            const ComponentSetter& setter = kComponentSetters[nSetter];
            const double dValue = input.Double();
            const double dC = setter.pStored == &CWaveformPlot::C ? dValue : m_plot.C();
            const int nImpedances = Impedances(m_owner);
            (m_plot.*setter.pSet)(dValue);
            if (setter.pStored != &CWaveformPlot::C)
                Require(SameDouble((m_plot.*setter.pStored)(), dValue), "the value is not stored as given");
            CheckComputed(dC, nImpedances);
            Refreshed();
            return static_cast<int>(nSetter);
        }
        case Op::SetFlag: {
            const std::size_t nSetter = input.Byte() % kFlagSetters.size();
            const BOOL bValue = input.Bool();
            (m_plot.*kFlagSetters[nSetter])(bValue);
            Refreshed();
            return static_cast<int>(2 * nSetter) + (bValue != FALSE ? 1 : 0);
        }
        case Op::SetFullScale:
            m_plot.SetFullScale(input.Double());
            Refreshed();
            return 0;
        case Op::Draw: {
            // The composite follows the drawing at once; CheckLayers holds it to the layers.
            const std::size_t nDrawer = input.Byte() % kDrawers.size();
            (m_plot.*kDrawers[nDrawer])();
            return static_cast<int>(nDrawer);
        }
        case Op::Compose:
            m_plot.Compose();
            return 0;
        }
        return 0;
    }

    // Variant 0 made the layers, 1 could not, 2 had no owner with a window.
    [[nodiscard]] int PerformCreate(CFuzzInput& input)
    {
        const std::uint8_t nOwner = input.Byte() % 4;
        CRecordingOwner* pOwner = nOwner < 2 ? &m_owner : nOwner == 2 ? &m_ownerWithoutWindow : nullptr;
        const PlotSize size = (input.*m_rules.pSize)();
        const double dR = input.Double();
        const double dL = input.Double();
        const double dC = input.Double();
        const int nPenScale = (input.*m_rules.pPenScale)();
        const Recorded before = Recorded::Of(m_plot);
        const int nImpedances = Impedances(m_owner);

        const BOOL bMade = m_plot.Create(pOwner, size.nWidth, size.nHeight, dR, dL, dC, nPenScale);

        if (pOwner != &m_owner) {
            Require(bMade == FALSE, "Create without a window succeeded");
            Require(Recorded::Of(m_plot) == before, "Create without a window changed the plot");
            return 2;
        }
        Require(m_plot.Width() == size.nWidth && m_plot.Height() == size.nHeight, "the size is not recorded");
        Require(SameDouble(m_plot.R(), dR) && SameDouble(m_plot.L(), dL), "R or L is not recorded as given");
        if (!IsAffordable(size)) {
            Require(bMade == FALSE, "Create succeeded at a size that cannot be allocated");
            Require(PlotInternals::Background(m_plot).IsEmpty() && m_plot.Composite().IsEmpty(), "a failed Create left layers");
            Require(Impedances(m_owner) == nImpedances, "a failed Create handed over an impedance");
            // R, L and C are recorded, but nothing is computed from them until the next setter.
            m_bImpedanceHandedOver = false;
            return 1;
        }
        Require(bMade == TRUE, "Create failed at an affordable size");
        m_nPixels += std::int64_t{size.nWidth} * size.nHeight;
        CheckComputed(dC, nImpedances);
        return 0;
    }

    // After ComputeImpedance has run with C = dCBefore.
    void CheckComputed(double dCBefore, int nImpedancesBefore)
    {
        Require(m_plot.C() >= 0.1, "C is below 0.1 after ComputeImpedance");
        Require(SameDouble(m_plot.C(), dCBefore >= 0.1 ? dCBefore : 0.1), "C is not clamped to exactly 0.1");
        const Impedance expected = ImpedanceOf(m_plot.R(), m_plot.L(), m_plot.C());
        Require(SameDouble(m_plot.Z(), expected.dZ) && SameDouble(m_plot.Phase(), expected.dPhase),
                "the stored Z or phase is not that of R, L and C");
        Require(Impedances(m_owner) == nImpedancesBefore + (IsOwned() ? 1 : 0),
                "the impedance was not handed over exactly once");
        m_bImpedanceHandedOver = m_bImpedanceHandedOver || IsOwned();
    }

    // After an operation that ends with the owner's repaint.
    void Refreshed()
    {
        if (IsOwned())
            ++m_nExpectedRefreshes;
    }

    void CountState(int nVariant)
    {
        int nShown = 0;
        for (std::size_t t = 0; t < std::size(reference::kAllTraces); ++t)
            nShown |= m_plot.IsShown(reference::kAllTraces[t]) ? 1 << t : 0;
        const int nMade = m_plot.Composite().IsEmpty() ? 0 : 1;
        const int nPenScale = std::min(m_plot.PenScale(), 3) - 1;
        const int nState = ((nMade * 2 + (m_plot.IsConstantV() ? 1 : 0)) * 32 + nShown) * 3 + nPenScale;
        // Set, not counted: how often a state recurs would make as many more features, which the
        // corpus would keep an input for each of, and lead to nothing new.
        g_anStateCounters[static_cast<std::size_t>(nVariant * kStateCount + nState)] = 1;
        g_anStateCounters[static_cast<std::size_t>(kVariantCount * kStateCount + m_nLastVariant * kVariantCount + nVariant)] = 1;
        m_nLastVariant = nVariant;
    }

    // What the owner has been told.
    void CheckCalls()
    {
        Require(m_owner.m_nRefreshes == m_nExpectedRefreshes, "the owner was not asked to repaint exactly once");
        Require(Impedances(m_ownerWithoutWindow) == 0 && m_ownerWithoutWindow.m_nRefreshes == 0,
                "an owner without a window was called");
        if (m_bImpedanceHandedOver) {
            const Impedance expected = ImpedanceOf(m_plot.R(), m_plot.L(), m_plot.C());
            Require(!m_owner.m_impedances.empty() && SameDouble(m_owner.m_impedances.back().first, expected.dZ) &&
                        SameDouble(m_owner.m_impedances.back().second, expected.dPhase),
                    "the owner shows a Z or phase that is not that of R, L and C");
        }
    }

    // Each layer is drawn from the engine's state and held to its plain rendering; the composite to
    // the OR of the background and the visible layers.
    void CheckLayers()
    {
        const raster::CSurface& composite = m_plot.Composite();
        if (composite.IsEmpty()) {
            bool bNoneMade = true;
            for (reference::Trace trace : reference::kAllTraces)
                bNoneMade = bNoneMade && reference::LayerOf(m_plot, trace).IsEmpty();
            Require(bNoneMade, "some layers are made and some are not");
            return;
        }
        const int nWidth = m_plot.Width();
        const int nHeight = m_plot.Height();
        Require(composite.Width() == nWidth && composite.Height() == nHeight, "the composite is not the plot's size");
        m_nPixels += std::int64_t{nWidth} * nHeight;

        CheckSurfaces& surfaces = CheckSurfaces::For(nWidth, nHeight);
        PlotInternals::DrawBackground(m_plot, surfaces.expected);
        reference::RenderBackground(surfaces.rendered, m_plot.PenScale());
        const std::string difference = DifferenceOf(surfaces.expected, surfaces.rendered);
        Require(difference.empty(), "the background is not the axes: " + difference);
        for (reference::Trace trace : reference::kAllTraces) {
            Require(PlotInternals::DrawLayer(m_plot, trace, surfaces.layer), "a layer is not the plot's size");
            reference::RenderTrace(surfaces.rendered, m_plot, trace);
            const std::string traceDifference = DifferenceOf(surfaces.layer, surfaces.rendered);
            Require(traceDifference.empty(),
                    std::string(reference::NameOf(trace)) + " differs from its rendering: " + traceDifference);
            if (m_plot.IsShown(trace))
                reference::Blit(surfaces.expected, 0, 0, nWidth, nHeight, surfaces.layer, 0, 0, reference::RasterOp::Or);
        }
        const std::string compositeDifference = DifferenceOf(composite, surfaces.expected);
        Require(compositeDifference.empty(),
                "the composite is not the OR of the background and the visible layers: " + compositeDifference);
    }

    const PlotRunRules& m_rules;
    CRecordingOwner m_owner{true};
    CRecordingOwner m_ownerWithoutWindow{false};
    CWaveformPlot m_plot;
    Op m_eOp = Op::Create;
    int m_nStep = 0;
    int m_nLastVariant = 0;
    int m_nExpectedRefreshes = 0;
    bool m_bImpedanceHandedOver = false;
    // Layer pixels made and checked.
    std::int64_t m_nPixels = 0;
};

} // namespace

void RunPlotOperations(std::span<const std::uint8_t> spBytes, const PlotRunRules& rules)
{
    CFuzzInput input(spBytes);
    CPlotRun run(rules);
    run.Run(input);
}
