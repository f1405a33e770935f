// The page's way into the engine: plain C functions over one CWaveformPlot, with numbers in and out
// and the picture in one buffer that the page reads in place. The page turns each user action into
// the same calls the desktop window makes; nothing here decides anything the engine or the shared
// readout and slider rules do not.

#include "engine/readout_format.h"
#include "engine/slider_scale.h"
#include "engine/waveform_plot.h"
#include "raster/surface.h"

#include <emscripten/emscripten.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// What the engine asked of its owner since the page last looked: the impedance and the phase it
// showed, and whether it asked for the plot to be repainted.
class CPageOwner final : public IPlotOwner {
public:
    enum Change : int { kImpedanceShown = 1, kRefreshAsked = 2 };

    void ShowImpedance(double dZ, double dPhase) override
    {
        m_dZ = dZ;
        m_dPhase = dPhase;
        m_nChanges |= kImpedanceShown;
    }
    void RefreshPlot() override { m_nChanges |= kRefreshAsked; }
    [[nodiscard]] bool HasWindow() const override { return true; }

    [[nodiscard]] int TakeChanges()
    {
        const int nChanges = m_nChanges;
        m_nChanges = 0;
        return nChanges;
    }
    [[nodiscard]] double Z() const { return m_dZ; }
    [[nodiscard]] double Phase() const { return m_dPhase; }

private:
    double m_dZ = 0.0;
    double m_dPhase = 0.0;
    int m_nChanges = 0;
};

struct PageState {
    CPageOwner owner;
    CWaveformPlot plot;
    // The components as last set, for layers made again at another size.
    double dR = 1.0;
    double dL = 1.0;
    double dC = 1.0;
    std::string szText;
};

PageState& State()
{
    static PageState s_state;
    return s_state;
}

} // namespace

extern "C" {

// Makes the layers at nWidth x nHeight device pixels with pens nPenScale times as wide, for the
// components as last set (1.0 each at the start); the visibility, the source mode and the scale
// stay as they are. 0 when the layers cannot be made.
EMSCRIPTEN_KEEPALIVE int sinora_create(int nWidth, int nHeight, int nPenScale)
{
    PageState& state = State();
    state.plot.DeleteLayers();
    return state.plot.Create(&state.owner, nWidth, nHeight, state.dR, state.dL, state.dC, nPenScale) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void sinora_set_r(double dR)
{
    State().dR = dR;
    State().plot.SetR(dR);
}

EMSCRIPTEN_KEEPALIVE void sinora_set_l(double dL)
{
    State().dL = dL;
    State().plot.SetL(dL);
}

EMSCRIPTEN_KEEPALIVE void sinora_set_c(double dC)
{
    State().dC = dC;
    State().plot.SetC(dC);
}

EMSCRIPTEN_KEEPALIVE void sinora_set_constant_v(int bConstantV) { State().plot.SetConstantV(bConstantV); }
EMSCRIPTEN_KEEPALIVE void sinora_set_constant_i(int bConstantI) { State().plot.SetConstantI(bConstantI); }
EMSCRIPTEN_KEEPALIVE void sinora_show_vin(int bShow) { State().plot.ShowVin(bShow); }
EMSCRIPTEN_KEEPALIVE void sinora_show_iin(int bShow) { State().plot.ShowIin(bShow); }
EMSCRIPTEN_KEEPALIVE void sinora_show_vr(int bShow) { State().plot.ShowVR(bShow); }
EMSCRIPTEN_KEEPALIVE void sinora_show_vl(int bShow) { State().plot.ShowVL(bShow); }
EMSCRIPTEN_KEEPALIVE void sinora_show_vc(int bShow) { State().plot.ShowVC(bShow); }
EMSCRIPTEN_KEEPALIVE void sinora_set_full_scale(double dFullScale) { State().plot.SetFullScale(dFullScale); }

// Frees the layers: the page has ended the program.
EMSCRIPTEN_KEEPALIVE void sinora_destroy()
{
    PageState& state = State();
    state.plot.DeleteLayers();
}

// What the owner was asked since the last call: bit 0 the impedance was shown (read it with
// sinora_impedance and sinora_phase), bit 1 the plot is to be repainted.
EMSCRIPTEN_KEEPALIVE int sinora_take_changes() { return State().owner.TakeChanges(); }
EMSCRIPTEN_KEEPALIVE double sinora_impedance() { return State().owner.Z(); }
EMSCRIPTEN_KEEPALIVE double sinora_phase() { return State().owner.Phase(); }

EMSCRIPTEN_KEEPALIVE int sinora_width() { return State().plot.Composite().Width(); }
EMSCRIPTEN_KEEPALIVE int sinora_height() { return State().plot.Composite().Height(); }

// The composite as R, G, B, A bytes, sinora_width() x sinora_height() pixels, in the engine's own
// surface (its pixels are in the canvas's byte order in this build): it stays where it is until the
// layers are made again; null when there are no layers.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* sinora_canvas_pixels()
{
    const raster::CSurface& composite = State().plot.Composite();
    return composite.IsEmpty() ? nullptr : reinterpret_cast<const std::uint8_t*>(composite.Bits());
}

EMSCRIPTEN_KEEPALIVE double sinora_value_of(int nPosition) { return slider_scale::ValueOf(nPosition); }
EMSCRIPTEN_KEEPALIVE double sinora_degrees_of(double dRadians) { return readout::DegreesOf(dRadians); }

// The readout text of dValue, as a NUL-terminated string that stays valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* sinora_format(double dValue)
{
    State().szText = readout::Format(dValue);
    return State().szText.c_str();
}

} // extern "C"
