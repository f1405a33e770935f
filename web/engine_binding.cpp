// The page's way into the engine and the front model: plain C functions over one CWaveformPlot,
// with numbers in and out, texts as NUL-terminated strings and the picture in one buffer that the
// page reads in place. The page turns each user action into the same calls the desktop window
// makes; nothing here decides anything the engine or the model do not.

#include "engine/readout_format.h"
#include "engine/slider_scale.h"
#include "engine/waveform_plot.h"
#include "model/listener_texts.h"
#include "model/plot_geometry.h"
#include "model/plot_reading.h"
#include "model/scales.h"
#include "model/sliders.h"
#include "model/state_text.h"
#include "model/traces.h"
#include "model/window_state.h"
#include "raster/surface.h"

#include <emscripten/emscripten.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <algorithm>
#include <array>
#include <cassert>
#include <string>
#include <utility>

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

[[nodiscard]] std::array<int, model::kSliders.size()> StartPositions()
{
    std::array<int, model::kSliders.size()> anPositions{};
    anPositions.fill(model::StartPosition());
    return anPositions;
}

struct PageState {
    CPageOwner owner;
    CWaveformPlot plot;
    // The sliders' positions as last set, for layers made again at another size.
    std::array<int, model::kSliders.size()> anPositions = StartPositions();
    // The pen scale the layers were made with: the cursor's line is as wide as the axis lines.
    int nPenScale = 1;
    std::string szText;
    // A text from the page, for the next call that reads one.
    std::string szInput;
};

PageState& State()
{
    static PageState s_state;
    return s_state;
}

[[nodiscard]] double ValueAt(std::size_t nSlider)
{
    return slider_scale::ValueOf(State().anPositions[nSlider]);
}

// The text, kept until the next call that returns one.
[[nodiscard]] const char* Kept(std::string szText)
{
    State().szText = std::move(szText);
    return State().szText.c_str();
}

[[nodiscard]] bool IsSlider(int nSlider)
{
    return nSlider >= 0 && static_cast<std::size_t>(nSlider) < model::kSliders.size();
}

[[nodiscard]] bool IsTrace(int nTrace)
{
    return nTrace >= 0 && static_cast<std::size_t>(nTrace) < model::kTraces.size();
}

void MoveSlider(std::size_t nSlider, int nPosition)
{
    PageState& state = State();
    state.anPositions[nSlider] = nPosition;
    const double dValue = ValueAt(nSlider);
    switch (model::kSliders[nSlider].eComponent) {
    case model::Component::R: state.plot.SetR(dValue); break;
    case model::Component::L: state.plot.SetL(dValue); break;
    case model::Component::C: state.plot.SetC(dValue); break;
    }
}

// The scale the engine plots at, into model::kScales: the page only ever sets one of theirs.
// (The browser's C++ library has no std::ranges::find.)
[[nodiscard]] std::size_t ScaleIndex()
{
    const double dFullScale = State().plot.FullScale();
    const auto it = std::find_if(model::kScales.begin(), model::kScales.end(),
                                 [dFullScale](const model::ScaleInfo& scale) { return scale.dFullScale == dFullScale; });
    assert(it != model::kScales.end());
    return static_cast<std::size_t>(it - model::kScales.begin());
}

[[nodiscard]] model::WindowState WindowStateOfNow()
{
    const PageState& state = State();
    model::WindowState windowState{};
    windowState.anPositions = state.anPositions;
    windowState.bConstantV = state.plot.IsConstantV();
    for (std::size_t i = 0; i < model::kTraces.size(); ++i)
        windowState.abShown[i] = state.plot.IsShown(model::kTraces[i].eTrace);
    windowState.nScale = ScaleIndex();
    return windowState;
}

// Sets the engine to the state with the same calls the page's controls make, leaving out those
// that would change nothing; before the layers are made the calls only store their values.
void ApplyWindowState(const model::WindowState& windowState)
{
    PageState& state = State();
    for (std::size_t i = 0; i < model::kSliders.size(); ++i) {
        if (windowState.anPositions[i] != state.anPositions[i])
            MoveSlider(i, windowState.anPositions[i]);
    }
    if (windowState.bConstantV != state.plot.IsConstantV())
        state.plot.SetConstantV(windowState.bConstantV);
    for (std::size_t i = 0; i < model::kTraces.size(); ++i) {
        if (windowState.abShown[i] != state.plot.IsShown(model::kTraces[i].eTrace))
            state.plot.ShowTrace(model::kTraces[i].eTrace, windowState.abShown[i]);
    }
    if (windowState.nScale != ScaleIndex())
        state.plot.SetFullScale(model::kScales[windowState.nScale].dFullScale);
}

} // namespace

extern "C" {

// Makes the layers for a plot of nWidth x nHeight CSS pixels on a screen of dRatio device pixels to
// one (model::ResolutionOf), for the sliders as last set (each at its start at first); the
// visibility, the source mode and the scale stay as they are. 0 when the layers cannot be made.
EMSCRIPTEN_KEEPALIVE int sinora_create(int nWidth, int nHeight, double dRatio)
{
    PageState& state = State();
    const model::PlotResolution resolution = model::ResolutionOf(nWidth, nHeight, dRatio);
    state.plot.DeleteLayers();
    state.nPenScale = resolution.nPenScale;
    return state.plot.Create(&state.owner, resolution.nWidth, resolution.nHeight, ValueAt(0), ValueAt(1), ValueAt(2),
                             resolution.nPenScale)
               ? 1
               : 0;
}

// Moves slider nSlider (model::kSliders' order) to nPosition and sets its component.
EMSCRIPTEN_KEEPALIVE void sinora_move_slider(int nSlider, int nPosition)
{
    if (IsSlider(nSlider))
        MoveSlider(static_cast<std::size_t>(nSlider), nPosition);
}

EMSCRIPTEN_KEEPALIVE void sinora_set_constant_v(int bConstantV) { State().plot.SetConstantV(bConstantV); }
EMSCRIPTEN_KEEPALIVE void sinora_set_constant_i(int bConstantI) { State().plot.SetConstantI(bConstantI); }
EMSCRIPTEN_KEEPALIVE void sinora_set_full_scale(double dFullScale) { State().plot.SetFullScale(dFullScale); }

// Shows or hides trace nTrace (model::kTraces' order).
EMSCRIPTEN_KEEPALIVE void sinora_show_trace(int nTrace, int bShow)
{
    if (IsTrace(nTrace))
        State().plot.ShowTrace(model::kTraces[static_cast<std::size_t>(nTrace)].eTrace, bShow);
}

// Frees the layers: the page has ended the program.
EMSCRIPTEN_KEEPALIVE void sinora_destroy()
{
    PageState& state = State();
    state.plot.DeleteLayers();
}

// What the owner was asked since the last call: bit 0 the impedance was shown (read its texts with
// sinora_impedance_text, sinora_phase_text and sinora_results_text), bit 1 the plot is to be
// repainted.
EMSCRIPTEN_KEEPALIVE int sinora_take_changes() { return State().owner.TakeChanges(); }
EMSCRIPTEN_KEEPALIVE const char* sinora_impedance_text() { return Kept(readout::Format(State().owner.Z())); }
EMSCRIPTEN_KEEPALIVE const char* sinora_phase_text()
{
    return Kept(readout::Format(readout::DegreesOf(State().owner.Phase())));
}
// Z and the phase in words, as the live region says them after a slider moved: "Z 1.0 ohms, phase 0.0 degrees".
EMSCRIPTEN_KEEPALIVE const char* sinora_results_text()
{
    return Kept(model::ResultsSentence(State().owner.Z(), State().owner.Phase()));
}

// The plot in words, for its description and for what a button that changed it announces:
// "Constant V source, scale x1. V (in): peak 1.0 volts, the source. ...".
EMSCRIPTEN_KEEPALIVE const char* sinora_plot_description() { return Kept(model::DescribePlot(State().plot)); }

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

EMSCRIPTEN_KEEPALIVE int sinora_pen_scale() { return State().nPenScale; }

// The reading at a column of the layers (model::ReadingAt), one line of it to a line of text: its
// name, a tab, its reading, a tab and, for a trace's line, the trace's colour in the source mode of
// now as "#rrggbb". Empty for a column the layers do not have.
EMSCRIPTEN_KEEPALIVE const char* sinora_reading_at(int nColumn)
{
    const CWaveformPlot& plot = State().plot;
    if (nColumn < 0 || nColumn >= plot.Composite().Width())
        return Kept({});
    std::string szReading;
    for (const model::ReadingLine& line : model::ReadingAt(plot, nColumn)) {
        szReading += line.szName + '\t' + line.szReading + '\t';
        if (line.pTrace != nullptr) {
            const raster::Colorref cr = plot.TraceColour(line.pTrace->eTrace);
            std::array<char, 8> szColour{};
            std::snprintf(szColour.data(), szColour.size(), "#%02x%02x%02x", cr & 0xFFu, (cr >> 8) & 0xFFu,
                          (cr >> 16) & 0xFFu);
            szReading += szColour.data();
        }
        szReading += '\n';
    }
    return Kept(std::move(szReading));
}

// The plot as a table (model::TableOf), for the clipboard.
EMSCRIPTEN_KEEPALIVE const char* sinora_table_text() { return Kept(model::TableOf(State().plot)); }

// Slider nSlider's readout at nPosition, "1.0", and its value text for a listener, "1.0 ohms".
EMSCRIPTEN_KEEPALIVE const char* sinora_readout_text(int nPosition) { return Kept(model::ValueText(nPosition)); }
EMSCRIPTEN_KEEPALIVE const char* sinora_value_text(int nSlider, int nPosition)
{
    return IsSlider(nSlider) ? Kept(model::ValueTextWithUnit(model::kSliders[static_cast<std::size_t>(nSlider)], nPosition))
                             : Kept({});
}

// Room for a text of nBytes bytes, its NUL included, that the page writes for the next call that
// reads one (sinora_read_state).
EMSCRIPTEN_KEEPALIVE char* sinora_input_buffer(int nBytes)
{
    std::string& szInput = State().szInput;
    szInput.assign(static_cast<std::size_t>(std::max(nBytes, 1)), '\0');
    return szInput.data();
}

// Reads the window's state from the text in the input buffer, a link or what follows its "#"
// (model::ReadStateText), and sets the engine to it, before or after the layers are made. Returns
// the sentences that say which fields were left out (model::ProblemText), one a line; empty when
// all was read. The controls then show the state through the calls below.
EMSCRIPTEN_KEEPALIVE const char* sinora_read_state()
{
    const model::ReadState read = model::ReadStateText(State().szInput.c_str());
    ApplyWindowState(read.state);
    std::string szProblems;
    for (const model::StateProblem& problem : read.vProblems)
        szProblems += (szProblems.empty() ? "" : "\n") + model::ProblemText(problem);
    return Kept(std::move(szProblems));
}

// The state the engine is in, for the controls to show: slider nSlider's position, the source
// mode, whether trace nTrace is shown, and the scale (into the model's kScales).
EMSCRIPTEN_KEEPALIVE int sinora_position(int nSlider)
{
    return IsSlider(nSlider) ? State().anPositions[static_cast<std::size_t>(nSlider)] : 0;
}
EMSCRIPTEN_KEEPALIVE int sinora_constant_v() { return State().plot.IsConstantV() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE int sinora_trace_shown(int nTrace)
{
    return IsTrace(nTrace) && State().plot.IsShown(model::kTraces[static_cast<std::size_t>(nTrace)].eTrace) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int sinora_scale() { return static_cast<int>(ScaleIndex()); }

// The state of now as text (model::WriteStateText), for the page's address and its link.
EMSCRIPTEN_KEEPALIVE const char* sinora_state_text() { return Kept(model::WriteStateText(WindowStateOfNow())); }

} // extern "C"
