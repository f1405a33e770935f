#pragma once

#include "engine/waveform_plot.h"

// The engine's private state, for tests that set an odd state directly (an owner without Create,
// R, L and C without the setters' redraws, a scale no setter makes) or read what no accessor
// shows (the background, each trace's layer, the row of the zero line). Each function but
// those that draw returns a reference, const for a const plot.
struct PlotInternals {
    template <typename Plot> static auto& Dlg(Plot& plot) { return plot.m_pDlg; }
    template <typename Plot> static auto& R(Plot& plot) { return plot.m_dR; }
    template <typename Plot> static auto& L(Plot& plot) { return plot.m_dL; }
    template <typename Plot> static auto& C(Plot& plot) { return plot.m_dC; }
    template <typename Plot> static auto& ConstantV(Plot& plot) { return plot.m_bConstantV; }
    template <typename Plot> static auto& Shown(Plot& plot, waveform::Trace trace)
    {
        return plot.m_aTraces[static_cast<std::size_t>(trace)].bShown;
    }
    template <typename Plot> static auto& PixelsPerUnit(Plot& plot) { return plot.m_dPixelsPerUnit; }
    template <typename Plot> static auto& RadiansPerPixel(Plot& plot) { return plot.m_dRadiansPerPixel; }
    template <typename Plot> static auto& CenterY(Plot& plot) { return plot.m_nCenterY; }
    // No background is kept either: this draws it from the coverage, empty when the plot has no layers.
    static raster::CSurface Background(const CWaveformPlot& plot)
    {
        if (plot.m_bmComposite.IsEmpty())
            return {};
        raster::CSurface background = raster::CSurface::Make(plot.m_nWidth, plot.m_nHeight);
        DrawBackground(plot, background);
        return background;
    }
    // The same into every pixel of a surface of the plot's size, for a caller that keeps one.
    static void DrawBackground(const CWaveformPlot& plot, raster::CSurface& background)
    {
        for (int y = 0; y < plot.m_nHeight; ++y) {
            for (int x = 0; x < plot.m_nWidth; ++x) {
                const bool bAxis = (plot.m_coverage.Column(static_cast<std::size_t>(x))[y] & CCoverage::kBackgroundBit) != 0;
                background.Scanline(y)[x] = bAxis ? plot.m_backgroundColour : raster::kBlackPixel;
            }
        }
    }
    // No layer is kept: this draws the trace's layer as it was last drawn.
    static raster::CSurface Layer(const CWaveformPlot& plot, waveform::Trace trace)
    {
        return plot.m_aTraces[static_cast<std::size_t>(trace)].raster.DrawLayer();
    }
    // The same into every pixel of a surface of the layer's size, for a caller that keeps one;
    // false when the layer is not made or not of the surface's size.
    [[nodiscard]] static bool DrawLayer(const CWaveformPlot& plot, waveform::Trace trace, raster::CSurface& layer)
    {
        return plot.m_aTraces[static_cast<std::size_t>(trace)].raster.DrawLayer(layer);
    }
};
