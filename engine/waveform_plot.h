#pragma once

#include "engine/plot_owner.h"
#include "engine/trace_raster.h"
#include "engine/waveform_formula.h"
#include "engine/win_types.h"
#include "raster/surface.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// The plot engine of the series RLC circuit: holds R, L, C, the source mode, the visibility of the
// five waveforms and the vertical scale; computes the impedance and the phase; renders each
// waveform into a layer of its own and ORs the visible ones over the background into the
// composite that the owner shows.
//
// It knows nothing of widgets or of any window system: it reaches its owner only through
// IPlotOwner and draws only into its own surfaces. It does not repaint anything itself; the
// setters ask the owner to. Its state is private: the owner changes it through the operations and
// reads it through the const accessors. Tests that must set an odd state directly go through
// PlotInternals (tests/core/plot_internals.h); the program never does.
//
// The trace layers are not kept: each drawing operation writes the coverage and the composite
// pixels that change, so that the composite is current after every public operation (with the
// visibility of the last Compose); a test that wants a layer has it drawn.
class CWaveformPlot {
public:
    using Trace = waveform::Trace;

    CWaveformPlot() = default;
    CWaveformPlot(const CWaveformPlot&) = delete;
    CWaveformPlot& operator=(const CWaveformPlot&) = delete;
    ~CWaveformPlot();

    // Records the owner, the size and R, L, C, sets the geometry, makes the layers, draws
    // the background and every trace and composes. FALSE, with nothing changed, when there is no
    // owner or it has no window; FALSE, with no layer left, when a layer cannot be made.
    //
    // nPenScale multiplies the width of every pen, the axis lines' and the traces', for an owner
    // that shows the layers on a screen with that many device pixels to its pixel: it passes the
    // size in device pixels and the lines keep their weight on screen. It is held to
    // 1 .. kMaxPenScale, far beyond any screen, so that no pen width overflows.
    static constexpr int kMaxPenScale = 64;
    BOOL Create(IPlotOwner* pDlg, int nWidth, int nHeight, double dR, double dL, double dC, int nPenScale = 1);
    void DeleteLayers();

    // Clamps C to at least 0.1, computes Z and the phase and hands them to the owner.
    void ComputeImpedance();

    void SetR(double dR);
    void SetL(double dL);
    void SetC(double dC);
    void SetConstantV(BOOL bConstantV);
    void SetConstantI(BOOL bConstantI);
    void SetFullScale(double dFullScale);
    // Shows or hides one trace; the Show... methods name the trace in theirs.
    void ShowTrace(Trace trace, BOOL bShow);
    void ShowVin(BOOL bShow) { ShowTrace(Trace::Vin, bShow); }
    void ShowIin(BOOL bShow) { ShowTrace(Trace::Iin, bShow); }
    void ShowVR(BOOL bShow) { ShowTrace(Trace::VR, bShow); }
    void ShowVL(BOOL bShow) { ShowTrace(Trace::VL, bShow); }
    void ShowVC(BOOL bShow) { ShowTrace(Trace::VC, bShow); }

    // Redraws one trace's layer; the Draw... methods name the trace in theirs.
    void DrawTrace(Trace trace);
    void DrawVR() { DrawTrace(Trace::VR); }
    void DrawVL() { DrawTrace(Trace::VL); }
    void DrawVC() { DrawTrace(Trace::VC); }
    void DrawVin() { DrawTrace(Trace::Vin); }
    void DrawIin() { DrawTrace(Trace::Iin); }
    void DrawAllTraces();
    void Compose();

    // The value of a waveform at pixel column x, in units of the source amplitude; the Value...
    // methods name the trace in theirs.
    [[nodiscard]] double ValueOf(Trace trace, double x) const;
    [[nodiscard]] double ValueVR(double x) const { return ValueOf(Trace::VR, x); }
    [[nodiscard]] double ValueVL(double x) const { return ValueOf(Trace::VL, x); }
    [[nodiscard]] double ValueVC(double x) const { return ValueOf(Trace::VC, x); }
    [[nodiscard]] double ValueVin(double x) const { return ValueOf(Trace::Vin, x); }
    [[nodiscard]] double ValueIin(double x) const { return ValueOf(Trace::Iin, x); }

    // The colour a trace is drawn in, in the current source mode.
    [[nodiscard]] raster::Colorref TraceColour(Trace trace) const;

    [[nodiscard]] bool IsShown(Trace trace) const { return TraceOf(trace).bShown != FALSE; }
    [[nodiscard]] bool IsConstantV() const { return m_bConstantV != FALSE; }
    [[nodiscard]] double FullScale() const { return m_dFullScale; }
    [[nodiscard]] double R() const { return m_dR; }
    [[nodiscard]] double L() const { return m_dL; }
    [[nodiscard]] double C() const { return m_dC; }
    [[nodiscard]] double Z() const { return m_dZ; }
    // In radians.
    [[nodiscard]] double Phase() const { return m_dPhase; }
    // The source's angle advances this much from one pixel column to the next: three periods
    // span the layers' width.
    [[nodiscard]] double RadiansPerPixel() const { return m_dRadiansPerPixel; }
    // The layers' size in pixels and their pens' scale, as Create last made them.
    [[nodiscard]] int Width() const { return m_nWidth; }
    [[nodiscard]] int Height() const { return m_nHeight; }
    [[nodiscard]] int PenScale() const { return m_nPenScale; }
    // The picture to show; empty while there are no layers.
    [[nodiscard]] const raster::CSurface& Composite() const { return m_bmComposite; }

private:
    friend struct PlotInternals;
    static constexpr std::size_t kTraceCount = waveform::kTraceCount;

    // One trace: what keeps it cheap to redraw, whether it is shown (the value as given), and
    // whether the composite last took it as shown.
    struct PlotTrace {
        CTraceRaster raster;
        BOOL bShown = TRUE;
        bool bComposedShown = false;
    };
    [[nodiscard]] PlotTrace& TraceOf(Trace trace) { return m_aTraces[static_cast<std::size_t>(trace)]; }
    [[nodiscard]] const PlotTrace& TraceOf(Trace trace) const { return m_aTraces[static_cast<std::size_t>(trace)]; }

    [[nodiscard]] bool CanDraw() const;
    [[nodiscard]] double AmplitudeOf(waveform::Amplitude eAmplitude) const;
    // A sine of a formula per column, as the fast row computation takes it (plot_rows.cpp).
    struct SineTerms {
        const double* pS;
        const double* pC;
        double dA;
        double dB;
        double dMargin;
    };
    void ComputeRows(Trace trace);
    // The parts of ComputeRows, inline so that the redraw pays no call for them.
    [[nodiscard]] inline SineTerms SineTermsOf(waveform::Sine eSine, double dAmplitude);
    inline void TakeSlowRowsFromValues(Trace trace);
    void PrepareSineTables();
    void PreparePhaseTables();
    [[nodiscard]] int RowOf(double dValue) const;
    void SetComponent(double& dComponent, double dValue, Trace ownTrace);
    void ComposeAndRefresh();
    [[nodiscard]] std::array<raster::Pixel, kTraceCount> TraceColours() const;
    void MakeBitColours(const std::array<raster::Pixel, kTraceCount>& aTraceColours);
    [[nodiscard]] CompositeTarget Target();

    // In the order of waveform::Trace; each trace's coverage bit is its index.
    std::array<PlotTrace, kTraceCount> m_aTraces{{{CTraceRaster(1u << 0)}, {CTraceRaster(1u << 1)},
                                                  {CTraceRaster(1u << 2)}, {CTraceRaster(1u << 3)},
                                                  {CTraceRaster(1u << 4)}}};
    double m_dR = 0.1;
    double m_dL = 0.1;
    double m_dC = 0.1;
    double m_dZ = 0.0;
    double m_dPhase = 0.0;
    double m_dPixelsPerUnit = 1.0;
    double m_dRadiansPerPixel = 1.0;
    int m_nCenterY = 0;
    BOOL m_bConstantV = TRUE;
    double m_dFullScale = 1.5;
    IPlotOwner* m_pDlg = nullptr;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nPenScale = 1;
    raster::CSurface m_bmComposite;

    // Which layers cover each pixel; the composite is written from it through m_aBitColours, the
    // colour of each combination of bits for the trace colours and the visibility composed last.
    CCoverage m_coverage;
    raster::Pixel m_backgroundColour = raster::kBlackPixel;
    BitColours m_aBitColours{};
    bool m_bComposeWhole = true;
    // The rows of the trace being drawn; the trace raster hands back its old ones to use next.
    std::vector<int> m_vRows;
    // Per column, nonzero where the fast row computation leaves the row to the value function.
    std::vector<int> m_vSlowRows;

    // The sines that do not depend on the circuit, per column, for the advance they were made
    // with: sin and cos of the angle, and the sine a quarter period ahead and behind.
    std::vector<double> m_vSinTheta;
    std::vector<double> m_vCosTheta;
    std::vector<double> m_vSinThetaPlusQ;
    std::vector<double> m_vSinThetaMinusQ;
    double m_dTableRadiansPerPixel = 0.0;
    // sin and cos of the angle less the phase, per column, for the phase they were made with: in
    // constant-voltage mode four traces share them, so one component change makes them once.
    std::vector<double> m_vSinLessPhase;
    std::vector<double> m_vCosLessPhase;
    double m_dTablePhase = 0.0;
    bool m_bPhaseTablesValid = false;
};
