#pragma once

#include "engine/plot_owner.h"
#include "engine/win_types.h"
#include "raster/surface.h"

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
    BOOL Create(IPlotOwner* pDlg, int nWidth, int nHeight, double dR, double dL, double dC);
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
    raster::CSurface m_bmBackground;
    raster::CSurface m_bmVin;
    raster::CSurface m_bmIin;
    raster::CSurface m_bmVR;
    raster::CSurface m_bmVL;
    raster::CSurface m_bmVC;
    raster::CSurface m_bmComposite;

private:
    using ValueFn = double (CWaveformPlot::*)(double) const;

    [[nodiscard]] bool CanDraw() const;
    void DrawTrace(raster::CSurface& layer, ValueFn pValue, raster::Colorref cr);
    [[nodiscard]] int RowOf(double dValue) const;
    void RedrawAfterComponentChange(void (CWaveformPlot::*pDrawOwnLayer)());
    void ComposeAndRefresh();
};
