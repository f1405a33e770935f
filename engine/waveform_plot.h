#pragma once

#include "engine/plot_owner.h"
#include "engine/win_types.h"
#include "raster/column_cover.h"
#include "raster/surface.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// The plot engine of the series RLC circuit: holds R, L, C, the source mode, the visibility of the
// five waveforms and the vertical scale; computes the impedance and the phase; renders each
// waveform into a layer of its own and ORs the visible ones over the background into the
// composite that the owner shows.
//
// It knows nothing of widgets or of any window system: it reaches its owner only through
// IPlotOwner and draws only into its own surfaces. It does not repaint anything itself; the
// setters ask the owner to. Its fields are open, as the owner's paint handler reads the composite
// directly; only the operations below write them.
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
    raster::CSurface m_bmVin;
    raster::CSurface m_bmIin;
    raster::CSurface m_bmVR;
    raster::CSurface m_bmVL;
    raster::CSurface m_bmVC;
    raster::CSurface m_bmComposite;

private:
    // The five trace layers, in the order in which Compose lays them over the background.
    enum class Trace : std::size_t { Vin, Iin, VR, VL, VC };
    static constexpr std::size_t kTraceCount = 5;

    // Rows nTop .. nBottom - 1 of one column; empty when nTop >= nBottom.
    struct RowSpan {
        int nTop = 0;
        int nBottom = 0;
        [[nodiscard]] bool IsEmpty() const { return nTop >= nBottom; }
    };

    // The rows of a layer to rebuild, per column: where its old shape changed and where its new
    // one did, kept apart so that a trace that moves far makes two short spans, not a tall one.
    struct DirtyRows {
        std::vector<RowSpan> vOld;
        std::vector<RowSpan> vNew;
    };

    using ValueFn = double (CWaveformPlot::*)(double) const;

    [[nodiscard]] bool CanDraw() const;
    [[nodiscard]] raster::CSurface& LayerOf(Trace trace);
    [[nodiscard]] BOOL ShownFlagOf(Trace trace) const;
    void DrawTrace(Trace trace);
    void ComputeRows(Trace trace);
    void PrepareSineTables();
    void PreparePhaseTables();
    [[nodiscard]] int RowOf(double dValue) const;
    [[nodiscard]] bool MakeCoverage();
    void ComposeDirtyRows(const DirtyRows& dirty, std::uint8_t nShownBits);
    void RedrawAfterComponentChange(void (CWaveformPlot::*pDrawOwnLayer)());
    void ComposeAndRefresh();

    // What keeps a change cheap. Each trace layer is black but for the rows of each column that
    // its trace covers (m_avTraceCovers); a redraw works out the new rows of each column from
    // the polyline and writes only the pixels that change. The composite is rebuilt only in the
    // rows of each column where a layer changed, or was shown or hidden, since the last compose
    // (m_aDirtyRows, kept per layer so that far-apart traces do not make one tall span), and from
    // the coverage rather than from the layers: one byte per pixel, stored column by column so
    // that a column's rows lie together, whose bit t says that trace layer t is not black there
    // and whose kBackgroundBit says that the background is not. A pixel's colour is then its
    // visible bits' colours ORed, which is what ORing the layers gives. All of it stays exact:
    // every pixel outside the spans is already what a whole redraw gives.
    static constexpr std::uint8_t kBackgroundBit = 1u << kTraceCount;
    std::array<std::vector<raster::ColumnCover>, kTraceCount> m_avTraceCovers;
    std::array<DirtyRows, kTraceCount> m_aDirtyRows;
    std::array<bool, kTraceCount> m_abDirty{};
    std::array<bool, kTraceCount> m_abComposedShown{};
    // The colour and the rows of each trace as last drawn.
    std::array<raster::Pixel, kTraceCount> m_aTracePixel{};
    std::array<std::vector<int>, kTraceCount> m_avDrawnRows;
    raster::Pixel m_backgroundPixel = raster::kBlackPixel;
    std::unique_ptr<std::uint8_t[]> m_pCoverage;
    bool m_bComposeWhole = true;
    std::vector<int> m_vRows;
    std::vector<raster::ColumnCover> m_vNewCovers;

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
