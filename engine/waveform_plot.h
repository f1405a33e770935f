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
// setters ask the owner to. Its fields keep the design's names and stay open, so that tests can
// read every one and set odd states directly; the owner reads through the const accessors at the
// end and leaves all writing to the operations.
class CWaveformPlot {
public:
    CWaveformPlot() = default;
    CWaveformPlot(const CWaveformPlot&) = delete;
    CWaveformPlot& operator=(const CWaveformPlot&) = delete;
    ~CWaveformPlot();

    // Records the owner, the size and R, L, C, sets the geometry, makes the seven layers, draws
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
    void ShowVin(BOOL bShow);
    void ShowIin(BOOL bShow);
    void ShowVR(BOOL bShow);
    void ShowVL(BOOL bShow);
    void ShowVC(BOOL bShow);
    void SetFullScale(double dFullScale);

    void DrawVR();
    void DrawVL();
    void DrawVC();
    void DrawVin();
    void DrawIin();
    void DrawAllTraces();
    void Compose();

    // The value of each waveform at pixel column x, in units of the source amplitude.
    [[nodiscard]] double ValueVR(double x) const;
    [[nodiscard]] double ValueVL(double x) const;
    [[nodiscard]] double ValueVC(double x) const;
    [[nodiscard]] double ValueVin(double x) const;
    [[nodiscard]] double ValueIin(double x) const;

    // The colour a trace is drawn in, in the current source mode.
    [[nodiscard]] raster::Colorref TraceColour(waveform::Trace trace) const;

    // A trace's layer as it was last drawn: black but for the trace. No layer is kept, so this
    // draws one; empty when the layers are not made.
    [[nodiscard]] raster::CSurface TraceLayer(waveform::Trace trace) const;

private:
    using Trace = waveform::Trace;
    static constexpr std::size_t kTraceCount = waveform::kTraceCount;

    // The five trace rasters, in the order of waveform::Trace.
    std::array<CTraceRaster, kTraceCount> m_aTraces{CTraceRaster(1u << 0), CTraceRaster(1u << 1), CTraceRaster(1u << 2),
                                                     CTraceRaster(1u << 3), CTraceRaster(1u << 4)};

public:
    double m_dR = 0.1;
    double m_dL = 0.1;
    double m_dC = 0.1;
    double m_dZ = 0.0;
    double m_dPhase = 0.0;
    BOOL m_bShowVin = TRUE;
    BOOL m_bShowIin = TRUE;
    BOOL m_bShowVR = TRUE;
    BOOL m_bShowVL = TRUE;
    BOOL m_bShowVC = TRUE;
    double m_dPixelsPerUnit = 1.0;
    double m_dRadiansPerPixel = 1.0;
    int m_nCenterY = 0;
    BOOL m_bConstantV = TRUE;
    double m_dFullScale = 1.5;
    IPlotOwner* m_pDlg = nullptr;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nPenScale = 1;
    raster::CSurface m_bmBackground;
    raster::CSurface m_bmComposite;

    // What the owner reads.
    [[nodiscard]] const raster::CSurface& Composite() const { return m_bmComposite; }
    [[nodiscard]] int Width() const { return m_nWidth; }
    [[nodiscard]] int Height() const { return m_nHeight; }
    [[nodiscard]] int PenScale() const { return m_nPenScale; }
    [[nodiscard]] double R() const { return m_dR; }
    [[nodiscard]] double L() const { return m_dL; }
    [[nodiscard]] double C() const { return m_dC; }

private:
    [[nodiscard]] bool CanDraw() const;
    [[nodiscard]] BOOL ShownFlagOf(Trace trace) const;
    [[nodiscard]] double AmplitudeOf(waveform::Amplitude eAmplitude) const;
    [[nodiscard]] double ValueOf(Trace trace, double x) const;
    void DrawTrace(Trace trace);
    void ComputeRows(Trace trace);
    void PrepareSineTables();
    void PreparePhaseTables();
    [[nodiscard]] int RowOf(double dValue) const;
    void SetComponent(double& dComponent, double dValue, void (CWaveformPlot::*pDrawOwnLayer)());
    void SetShown(BOOL& bShown, BOOL bShow);
    void ComposeAndRefresh();
    [[nodiscard]] std::array<raster::Pixel, kTraceCount> TraceColours() const;
    void MakeBitColours(const std::array<raster::Pixel, kTraceCount>& aTraceColours);
    [[nodiscard]] CompositeTarget Target();

    // Which layers cover each pixel; the composite is written from it through m_aBitColours, the
    // colour of each combination of bits for the trace colours and the visibility composed last.
    CCoverage m_coverage;
    raster::Pixel m_backgroundColour = raster::kBlackPixel;
    BitColours m_aBitColours{};
    std::array<bool, kTraceCount> m_abComposedShown{};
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
