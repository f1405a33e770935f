// sinora_pagegen: writes the page's HTML from the same dialog templates the window is built from,
// so that no position, size, text or tab order is typed twice. Every control becomes the native
// element that serves its role, placed at its template rectangle in pixels at the base units of
// the design's dialog font (6 x 13), which give the plot its 371 x 220 pixels. Also writes
// resources.js, the resource numbers the page's script addresses controls and pictures by,
// model.js, the front model's data that the page's script drives its controls by, and
// column_layout.css, where each control stands in the page's one-column layout, colours.css, the
// window's colours, and manifest.webmanifest, by which a browser installs the served page.
//
// Usage: sinora_pagegen <output folder>

#include "artwork/catalogue.h"
#include "artwork/palettes.h"
#include "engine/readout_format.h"
#include "engine/slider_scale.h"
#include "model/listener_texts.h"
#include "model/plot_cursor_look.h"
#include "model/plot_geometry.h"
#include "model/plot_message.h"
#include "model/scales.h"
#include "model/sliders.h"
#include "model/start_state.h"
#include "model/traces.h"
#include "model/window_menu.h"
#include "model/zoom.h"
#include "res/dialog_template.h"
#include "res/dialog_units.h"
#include "res/resource.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using res::ControlClass;
using res::ControlTemplate;
namespace style = res::style;

constexpr res::BaseUnits kBaseUnits{6, 13};

// Which picture each hidden anchor marks.
struct AnchorPicture {
    int nAnchorId;
    int nBitmapId;
    bool bSchematic; // combined with the face by AND rather than drawn over it
};
constexpr std::array<AnchorPicture, 2> kAnchorPictures{{
    {IDC_SCHEMATIC_POS, IDB_SCHEMATIC, true},
    {IDC_LOGO_POS, IDB_LOGO, false},
}};

struct Named {
    int nId;
    std::string_view szName;
};

// The trace whose swatch has the id; none for another id.
[[nodiscard]] const model::TraceInfo* TraceOfSwatch(int nId)
{
    for (const model::TraceInfo& trace : model::kTraces)
        if (trace.nSwatchId == nId)
            return &trace;
    return nullptr;
}

[[nodiscard]] std::string Escape(std::string_view sz)
{
    std::string szOut;
    for (const char ch : sz) {
        switch (ch) {
        case '&': szOut += "&amp;"; break;
        case '<': szOut += "&lt;"; break;
        case '>': szOut += "&gt;"; break;
        case '"': szOut += "&quot;"; break;
        default: szOut += ch;
        }
    }
    return szOut;
}

[[nodiscard]] std::uint32_t TypeOf(const ControlTemplate& control)
{
    return control.nStyle & style::kTypeMask;
}

[[nodiscard]] bool IsRadio(const ControlTemplate& control)
{
    return control.eClass == ControlClass::Button && TypeOf(control) == style::BS_AUTORADIOBUTTON;
}

[[nodiscard]] std::string Place(const res::PixelRect& rc)
{
    return "left:" + std::to_string(rc.x) + "px;top:" + std::to_string(rc.y) + "px;width:" + std::to_string(rc.cx) +
           "px;height:" + std::to_string(rc.cy) + "px";
}

[[nodiscard]] bool Contains(const res::PixelRect& outer, const res::PixelRect& inner)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.cx <= outer.x + outer.cx &&
           inner.y + inner.cy <= outer.y + outer.cy;
}

// The element id of a template's control: its resource number, or its place in the template for a
// static that has none. szPrefix keeps the element ids of two dialogs apart.
[[nodiscard]] std::string ElementId(std::span<const ControlTemplate> controls, std::size_t nIndex,
                                    std::string_view szPrefix)
{
    const ControlTemplate& control = controls[nIndex];
    return control.nId == IDC_STATIC ? std::string(szPrefix) + "s" + std::to_string(nIndex + 1)
                                     : std::string(szPrefix) + "c" + std::to_string(control.nId);
}

// The input control that a static labels, which the page makes it the <label> of: the slider after
// it, or the check box without a text of its own before it; none for another static.
[[nodiscard]] int LabelledControl(std::span<const ControlTemplate> controls, std::size_t nIndex)
{
    if (nIndex + 1 < controls.size() && controls[nIndex + 1].eClass == ControlClass::Trackbar)
        return controls[nIndex + 1].nId;
    if (nIndex > 0) {
        const ControlTemplate& previous = controls[nIndex - 1];
        if (previous.eClass == ControlClass::Button && TypeOf(previous) == style::BS_AUTOCHECKBOX && previous.szText.empty())
            return previous.nId;
    }
    return IDC_STATIC;
}

// Writes the controls of one dialog as absolutely placed elements, in template order, which is
// also the tab order. szPrefix keeps the element ids of two dialogs apart.
class CDialogWriter {
public:
    CDialogWriter(const res::DialogTemplate& dialog, std::string szPrefix)
        : m_controls(dialog.controls), m_szPrefix(std::move(szPrefix))
    {
    }

    [[nodiscard]] std::string Controls()
    {
        std::ostringstream out;
        for (std::size_t i = 0; i < m_controls.size(); ++i)
            if (!m_abWritten.at(i))
                WriteControl(out, i, res::PixelRect{0, 0, 0, 0});
        return out.str();
    }

    // The ids of the texts that Controls() wrote, other than labels: what the dialog says.
    [[nodiscard]] std::string TextIds() const
    {
        std::string szIds;
        for (const std::string& szId : m_vTextIds)
            szIds += (szIds.empty() ? "" : " ") + szId;
        return szIds;
    }

private:
    [[nodiscard]] std::string IdOf(std::size_t nIndex) const
    {
        return ElementId(m_controls, nIndex, m_szPrefix);
    }

    // The control's rectangle, relative to the group box that holds it (if any).
    [[nodiscard]] std::string PlaceIn(const ControlTemplate& control, const res::PixelRect& rcParent) const
    {
        res::PixelRect rc = res::ToPixels(control, kBaseUnits);
        rc.x -= rcParent.x;
        rc.y -= rcParent.y;
        return Place(rc);
    }

    // The name of the radio group a radio button belongs to: the group runs from the last control
    // with WS_GROUP at or before it.
    [[nodiscard]] std::string RadioGroupOf(std::size_t nIndex) const
    {
        std::size_t nStart = nIndex;
        while (nStart > 0 && (m_controls[nStart].nStyle & style::WS_GROUP) == 0)
            --nStart;
        return m_szPrefix + "g" + std::to_string(nStart + 1);
    }

    void WriteControl(std::ostringstream& out, std::size_t nIndex, const res::PixelRect& rcParent)
    {
        m_abWritten.at(nIndex) = true;
        const ControlTemplate& control = m_controls[nIndex];
        const std::string szPlace = PlaceIn(control, rcParent);
        const std::string szId = IdOf(nIndex);
        const std::string szText = Escape(control.szText);
        const bool bVisible = (control.nStyle & style::WS_VISIBLE) != 0;

        switch (control.eClass) {
        case ControlClass::Static:
            WriteStatic(out, nIndex, szId, szPlace, szText, bVisible);
            break;
        case ControlClass::Edit:
            // Named by the labels on either side: "R:" and "Ohms".
            out << "<input type=\"text\" readonly class=\"edit\" id=\"" << szId << "\" style=\"" << szPlace
                << "\" aria-labelledby=\"" << IdOf(nIndex - 1) << ' ' << IdOf(nIndex + 1) << "\">\n";
            break;
        case ControlClass::Trackbar:
            WriteTrackbar(out, control, szId, szPlace);
            break;
        case ControlClass::Button:
            WriteButton(out, nIndex, szId, szPlace, szText);
            break;
        }
    }

    void WriteStatic(std::ostringstream& out, std::size_t nIndex, const std::string& szId, const std::string& szPlace,
                     const std::string& szText, bool bVisible)
    {
        const ControlTemplate& control = m_controls[nIndex];
        switch (TypeOf(control)) {
        case style::SS_BITMAP: {
            // A swatch shows the legend of the start's source mode until the mode changes.
            const model::TraceInfo* pTrace = TraceOfSwatch(control.nId);
            const std::string szAlt = pTrace != nullptr ? model::SwatchName(*pTrace, model::kStartConstantV) : std::string();
            out << "<img class=\"bitmap\" id=\"" << szId << "\" style=\"" << szPlace << "\" src=\"bitmap_"
                << control.nImage << ".png\" alt=\"" << Escape(szAlt) << "\">\n";
            return;
        }
        case style::SS_ICON:
            out << "<img class=\"icon\" id=\"" << szId << "\" style=\"" << szPlace << "\" src=\"icon_" << control.nImage
                << "_32.png\" alt=\"\">\n";
            return;
        case style::SS_WHITEFRAME: {
            // The plot frame: the canvas sits inside its sunken edge and frame line, whose widths
            // the style sheet takes from here.
            const res::PixelRect rc = res::ToPixels(control, kBaseUnits);
            const int nWidth = rc.cx - 2 * model::kPlotInset;
            const int nHeight = rc.cy - 2 * model::kPlotInset;
            out << "<div class=\"plot-frame\" id=\"" << szId << "\" style=\"" << szPlace
                << ";--frame-edge:" << model::kFrameEdgeWidth << "px;--frame-line:" << model::kFrameLineWidth
                << "px\"><canvas id=\"plot\" width=\"" << nWidth << "\" height=\"" << nHeight << "\" style=\"width:"
                << nWidth << "px;height:" << nHeight << "px\" role=\"img\" aria-label=\"" << Escape(model::PlotName())
                << "\" aria-describedby=\"plot-description\"></canvas></div>\n";
            return;
        }
        case style::SS_BLACKFRAME:
            // A hidden anchor: only its top-left corner counts, where its picture is drawn.
            for (const AnchorPicture& anchor : kAnchorPictures) {
                if (anchor.nAnchorId != control.nId)
                    continue;
                const res::PixelRect rc = res::ToPixels(control, kBaseUnits);
                out << "<img class=\"" << (anchor.bSchematic ? "schematic" : "logo") << "\" style=\"left:" << rc.x
                    << "px;top:" << rc.y << "px\" src=\"bitmap_" << anchor.nBitmapId << ".png\" alt=\"\">\n";
            }
            return;
        default:
            break;
        }
        if (!bVisible)
            return;
        const int nFor = LabelledControl(m_controls, nIndex);
        if (nFor != IDC_STATIC)
            out << "<label class=\"text\" id=\"" << szId << "\" for=\"" << m_szPrefix << 'c' << nFor << "\" style=\""
                << szPlace << "\">" << szText << "</label>\n";
        else {
            out << "<span class=\"text\" id=\"" << szId << "\" style=\"" << szPlace << "\">" << szText << "</span>\n";
            m_vTextIds.push_back(szId);
        }
    }

    void WriteTrackbar(std::ostringstream& out, const ControlTemplate& control, const std::string& szId,
                       const std::string& szPlace)
    {
        // A screen reader learns of the value as shown, not the position, so that a step that
        // leaves the shown value as it was is no news: it says a slider's value text again on every
        // change of its value.
        const int nStart = model::StartPosition();
        std::string szValueText;
        for (const model::SliderInfo& slider : model::kSliders)
            if (slider.nSliderId == control.nId)
                szValueText = model::ValueTextWithUnit(slider, nStart);
        out << "<div class=\"trackbar\" style=\"" << szPlace << "\">"
            << "<input type=\"range\" id=\"" << szId << "\" min=\"" << model::kMinPosition << "\" max=\""
            << model::kMaxPosition << "\" step=\"" << model::kLineStep << "\" value=\"" << nStart
            << "\" aria-valuenow=\"" << model::ValueText(nStart) << "\" aria-valuemin=\""
            << model::ValueText(model::kMinPosition) << "\" aria-valuemax=\"" << model::ValueText(model::kMaxPosition)
            << "\" aria-valuetext=\"" << Escape(szValueText) << "\">"
            << "<span class=\"ticks\" aria-hidden=\"true\">";
        for (const int nTick : slider_scale::TickPositions())
            out << "<i style=\"--p:" << nTick << "\"></i>";
        out << "</span></div>\n";
    }

    void WriteButton(std::ostringstream& out, std::size_t nIndex, const std::string& szId, const std::string& szPlace,
                     const std::string& szText)
    {
        const ControlTemplate& control = m_controls[nIndex];
        switch (TypeOf(control)) {
        case style::BS_GROUPBOX: {
            // A group box names the group of radio buttons lying inside it, which follow it in the
            // template, so the order stays the template's.
            const res::PixelRect rc = res::ToPixels(control, kBaseUnits);
            out << "<div class=\"group\" role=\"group\" aria-labelledby=\"" << szId << "\" style=\"" << szPlace
                << "\"><span class=\"group-title\" id=\"" << szId << "\">" << szText << "</span>\n";
            for (std::size_t i = nIndex + 1; i < m_controls.size() && IsRadio(m_controls[i]) &&
                                             Contains(rc, res::ToPixels(m_controls[i], kBaseUnits));
                 ++i)
                WriteControl(out, i, rc);
            out << "</div>\n";
            return;
        }
        case style::BS_AUTORADIOBUTTON:
            out << "<label class=\"radio\" style=\"" << szPlace << "\"><input type=\"radio\" id=\"" << szId
                << "\" name=\"" << RadioGroupOf(nIndex) << "\">" << szText << "</label>\n";
            return;
        case style::BS_AUTOCHECKBOX:
            out << "<input type=\"checkbox\" class=\"check\" id=\"" << szId << "\" style=\"" << szPlace << "\">\n";
            return;
        default:
            out << "<button type=\"button\" id=\"" << szId << "\" style=\"" << szPlace << "\""
                << (TypeOf(control) == style::BS_DEFPUSHBUTTON ? " class=\"default\"" : "") << ">" << szText
                << "</button>\n";
            return;
        }
    }

    std::span<const ControlTemplate> m_controls;
    std::string m_szPrefix;
    std::vector<bool> m_abWritten = std::vector<bool>(m_controls.size(), false);
    std::vector<std::string> m_vTextIds;
};

// A window's HTML, and the ids of the texts it says, for a dialog to be described by.
struct WindowHtml {
    std::string szHtml;
    std::string szTextIds;
};

// The window: a caption bar over the client area of the template's size.
[[nodiscard]] WindowHtml Window(const res::DialogTemplate& dialog, const std::string& szPrefix)
{
    const res::PixelRect rc = res::ClientRect(dialog, kBaseUnits);
    CDialogWriter writer(dialog, szPrefix);
    std::ostringstream out;
    out << "<div class=\"caption\"><img src=\"" << artwork::IconFileName(16) << "\" width=\"16\" height=\"16\" alt=\"\">"
        << "<h1 id=\"" << szPrefix << "caption\">" << Escape(dialog.szCaption) << "</h1></div>\n"
        << "<div class=\"client\" style=\"width:" << rc.cx << "px;height:" << rc.cy << "px\">\n"
        << writer.Controls() << "</div>\n";
    return {out.str(), writer.TextIds()};
}

// The page's own script, in its parts, each file read before the one that uses it.
constexpr std::array<std::string_view, 13> kScripts = {"layout.js",      "pictures.js",    "plot_cursor.js",
                                                       "plot_view.js",   "plot_copy.js",   "state_link.js",
                                                       "window_menu.js", "about_box.js",   "announcer.js",
                                                       "controls.js",    "print_sheet.js", "sinora.js",
                                                       "installed.js"};

[[nodiscard]] std::string Page()
{
    const res::DialogTemplate& main = res::MainDialogTemplate();
    const WindowHtml about = Window(res::AboutDialogTemplate(), "about-");
    std::ostringstream out;
    out << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        << "<meta name=\"color-scheme\" content=\"light dark\">\n"
        << "<title>" << Escape(main.szCaption) << "</title>\n"
        << "<link rel=\"icon\" href=\"" << artwork::IconFileName(32) << "\">\n"
        << "<link rel=\"stylesheet\" href=\"colours.css\">\n<link rel=\"stylesheet\" href=\"sinora.css\">\n"
        << "<link rel=\"stylesheet\" href=\"column.css\">\n<link rel=\"stylesheet\" href=\"column_layout.css\">\n"
        << "<link rel=\"stylesheet\" href=\"print.css\">\n"
        << "</head>\n<body>\n"
        << "<div id=\"message\" role=\"alert\" hidden></div>\n"
        << "<noscript><div id=\"noscript\">Sinora runs in the browser with JavaScript and WebAssembly. "
           "Please allow JavaScript for this page, or open it in a browser that runs it.</div></noscript>\n"
        << "<main class=\"window\" id=\"main\" aria-labelledby=\"caption\">\n"
        << Window(main, "").szHtml
        // The plot's description, which its canvas refers to, and the live region that announces
        // what an action changed; the script keeps both current. The description is out of the
        // reading order but not hidden: Chromium keeps a description from a hidden element as it
        // first was.
        << "<div id=\"plot-description\" class=\"visually-hidden\" aria-hidden=\"true\"></div>\n"
        << "<div id=\"results\" class=\"visually-hidden\" aria-live=\"polite\"></div>\n</main>\n"
        << "<div id=\"closed\" hidden><p>Sinora is closed.</p><button type=\"button\" id=\"restart\">Start Sinora again</button></div>\n"
        // The About box says its texts as it opens, as a dialog's text does on the desktop.
        << "<dialog class=\"window\" id=\"about\" aria-labelledby=\"about-caption\" aria-describedby=\""
        << about.szTextIds << "\">\n"
        << about.szHtml << "</dialog>\n"
        << "<script src=\"resources.js\"></script>\n<script src=\"model.js\"></script>\n"
        << "<script type=\"application/wasm\" src=\"sinora_engine.wasm\"></script>\n"
        << "<script src=\"sinora_engine.js\"></script>\n";
    for (const std::string_view szScript : kScripts)
        out << "<script src=\"" << szScript << "\"></script>\n";
    out << "</body>\n</html>\n";
    return out.str();
}

// The index in the template of the control with the id.
[[nodiscard]] std::size_t IndexOf(std::span<const ControlTemplate> controls, int nId)
{
    const auto it = std::ranges::find(controls, nId, &ControlTemplate::nId);
    assert(it != controls.end());
    return static_cast<std::size_t>(it - controls.begin());
}

[[nodiscard]] bool IsText(const ControlTemplate& control)
{
    return control.eClass == ControlClass::Static && !control.szText.empty();
}

// The texts that end a slider's range, left then right: the texts on the line under it, within its
// width.
[[nodiscard]] std::array<std::size_t, 2> RangeEnds(std::span<const ControlTemplate> controls, std::size_t nSlider)
{
    const ControlTemplate& slider = controls[nSlider];
    const int nBottom = slider.y + slider.cy;
    std::vector<std::size_t> vEnds;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlTemplate& control = controls[i];
        if (IsText(control) && control.x >= slider.x && control.x + control.cx <= slider.x + slider.cx &&
            control.y >= nBottom && control.y - nBottom < control.cy)
            vEnds.push_back(i);
    }
    assert(vEnds.size() == 2);
    if (controls[vEnds[1]].x < controls[vEnds[0]].x)
        std::swap(vEnds[0], vEnds[1]);
    return {vEnds[0], vEnds[1]};
}

// Where each control of the main template stands in the one-column layout, which column.css gives
// its look: the plot across the column; for each slider of the front model, its name and its readout
// between the readout's labels on one line, the slider under them across the column, the ends of its
// range under it; the other readouts between their labels, with the texts that stand in their column
// of the template; the legend, each trace's check box on its swatch and its name under them; the
// groups side by side, then the push buttons, then the pictures; the rest of the texts. The style
// sheet so names no control, and a control that none of these rows takes stops the build: nothing
// can be left at a rectangle of the window's layout, under or over another control.
class CColumnLayout {
public:
    CColumnLayout() : m_controls(res::MainDialogTemplate().controls) {}

    // The style sheet, or an empty text after saying on standard error which control has no place.
    [[nodiscard]] std::string Write()
    {
        m_out << "/* Written by sinora_pagegen from the front model and the main dialog template. */\n";
        PlotRow();
        for (const model::SliderInfo& slider : model::kSliders)
            SliderRows(slider);
        ReadoutRows();
        LegendRows();
        SideBySide([](const ControlTemplate& control) { return IsGroupBox(control); });
        SideBySide([](const ControlTemplate& control) { return IsPushButton(control); });
        PictureRow();
        for (std::size_t i = 0; i < m_controls.size(); ++i)
            if (!m_abPlaced[i] && IsText(m_controls[i]))
                Row({Cell{i, 1, -1, " margin-top: 8px;"}});
        for (std::size_t i = 0; i < m_controls.size(); ++i) {
            if (!m_abPlaced[i]) {
                std::fprintf(stderr, "sinora_pagegen: the one-column layout has no place for control %zu (%s)\n", i + 1,
                             Id(i).c_str());
                return {};
            }
        }
        return m_out.str();
    }

private:
    // The grid's columns, which every row divides among its cells.
    static constexpr int kColumns = 10;

    struct Cell {
        std::size_t nIndex;
        int nFirstColumn;
        int nEndColumn; // -1: the column's end
        std::string_view szMore;
    };

    [[nodiscard]] static bool IsGroupBox(const ControlTemplate& control)
    {
        return control.eClass == ControlClass::Button && TypeOf(control) == style::BS_GROUPBOX;
    }

    [[nodiscard]] static bool IsPushButton(const ControlTemplate& control)
    {
        return control.eClass == ControlClass::Button &&
               (TypeOf(control) == style::BS_PUSHBUTTON || TypeOf(control) == style::BS_DEFPUSHBUTTON);
    }

    [[nodiscard]] std::string Id(std::size_t nIndex) const
    {
        return "#" + ElementId(m_controls, nIndex, "");
    }

    // The element that the page writes for the control and that the grid places.
    [[nodiscard]] std::string Selector(std::size_t nIndex) const
    {
        const ControlTemplate& control = m_controls[nIndex];
        if (control.eClass == ControlClass::Trackbar)
            return ".trackbar:has(> " + Id(nIndex) + ")";
        if (IsGroupBox(control))
            return ".group:has(> " + Id(nIndex) + ")";
        if (control.eClass == ControlClass::Static && TypeOf(control) == style::SS_BLACKFRAME)
            for (const AnchorPicture& anchor : kAnchorPictures)
                if (anchor.nAnchorId == control.nId)
                    return anchor.bSchematic ? ".schematic" : ".logo";
        return Id(nIndex);
    }

    // The first column of the part nPart of nParts that a row is divided into.
    [[nodiscard]] static int Column(std::size_t nPart, std::size_t nParts)
    {
        return 1 + static_cast<int>((nPart * kColumns + nParts / 2) / nParts);
    }

    // One row of the grid; several cells, one after the other, or one above another in one cell.
    void Row(std::initializer_list<Cell> cells)
    {
        for (const Cell& cell : cells)
            Place(cell, m_nRow);
        ++m_nRow;
    }

    void Place(const Cell& cell, int nRow)
    {
        assert(!m_abPlaced.at(cell.nIndex));
        m_abPlaced[cell.nIndex] = true;
        m_out << "html[data-layout=\"column\"] " << Selector(cell.nIndex) << " { grid-area: " << nRow << " / "
              << cell.nFirstColumn << " / " << nRow + 1 << " / " << cell.nEndColumn << ";" << cell.szMore << " }\n";
    }

    void PlotRow()
    {
        const auto it = std::ranges::find_if(m_controls, [](const ControlTemplate& control) {
            return control.eClass == ControlClass::Static && TypeOf(control) == style::SS_WHITEFRAME;
        });
        assert(it != m_controls.end());
        Row({Cell{static_cast<std::size_t>(it - m_controls.begin()), 1, -1, ""}});
    }

    void SliderRows(const model::SliderInfo& slider)
    {
        const std::size_t nSlider = IndexOf(m_controls, slider.nSliderId);
        const std::size_t nReadout = IndexOf(m_controls, slider.nReadoutId);
        // The slider's name is the text before it, which labels it; the readout's labels are the
        // texts either side of it, which name it.
        assert(nSlider > 0 && IsText(m_controls[nSlider - 1]));
        const auto [nLow, nHigh] = RangeEnds(m_controls, nSlider);
        m_out << '\n';
        Row({{nSlider - 1, 1, 5, ""},
             {nReadout - 1, 5, 6, " justify-self: end; padding-right: 4px;"},
             {nReadout, 6, 8, ""},
             {nReadout + 1, 8, 11, " padding-left: 4px;"}});
        Row({{nSlider, 1, -1, ""}});
        Row({{nLow, 1, 6, ""}, {nHigh, 6, 11, " justify-self: end;"}});
    }

    // The readouts that no slider has, each between its labels, in the template's order from the top;
    // a text that stands in their column of the template, such as what they are measured at, has a
    // row of its own among them.
    void ReadoutRows()
    {
        std::vector<std::size_t> vRows;
        int nLeft = std::numeric_limits<int>::max();
        int nRight = std::numeric_limits<int>::min();
        for (std::size_t i = 0; i < m_controls.size(); ++i) {
            if (m_controls[i].eClass != ControlClass::Edit || m_abPlaced[i])
                continue;
            assert(i > 0 && IsText(m_controls[i - 1]) && IsText(m_controls[i + 1]));
            vRows.push_back(i);
            nLeft = std::min(nLeft, m_controls[i - 1].x);
            nRight = std::max(nRight, m_controls[i + 1].x + m_controls[i + 1].cx);
        }
        for (std::size_t i = 0; i < m_controls.size(); ++i) {
            const ControlTemplate& control = m_controls[i];
            const bool bAside = std::ranges::find(vRows, i + 1) != vRows.end() || std::ranges::find(vRows, i - 1) != vRows.end();
            if (!m_abPlaced[i] && IsText(control) && !bAside && control.x < nRight && control.x + control.cx > nLeft &&
                LabelledControl(m_controls, i) == IDC_STATIC)
                vRows.push_back(i);
        }
        std::ranges::sort(vRows, {}, [&](std::size_t i) { return m_controls[i].y; });
        m_out << '\n';
        for (const std::size_t i : vRows) {
            if (m_controls[i].eClass == ControlClass::Edit)
                Row({{i - 1, 1, 6, " justify-self: end; padding-right: 4px;"},
                     {i, 6, 8, ""},
                     {i + 1, 8, 11, " padding-left: 4px;"}});
            else
                Row({{i, 1, -1, ""}});
        }
    }

    // Each trace of the front model: its check box on its swatch, its name under them.
    void LegendRows()
    {
        m_out << '\n';
        const std::size_t nTraces = model::kTraces.size();
        for (std::size_t n = 0; n < nTraces; ++n) {
            const model::TraceInfo& trace = model::kTraces[n];
            const int nFirst = Column(n, nTraces);
            const int nEnd = Column(n + 1, nTraces);
            const std::size_t nBox = IndexOf(m_controls, trace.nShowId);
            assert(nBox + 1 < m_controls.size() && LabelledControl(m_controls, nBox + 1) == trace.nShowId);
            Place({IndexOf(m_controls, trace.nSwatchId), nFirst, nEnd, ""}, m_nRow);
            Place({nBox, nFirst, nEnd, ""}, m_nRow);
            Place({nBox + 1, nFirst, nEnd, " justify-self: center; text-align: center;"}, m_nRow + 1);
        }
        m_nRow += 2;
    }

    // The controls that IsKind takes, side by side in one row in the template's order, with the
    // radio buttons that a group box holds.
    template <typename Kind>
    void SideBySide(Kind IsKind)
    {
        std::vector<std::size_t> vParts;
        for (std::size_t i = 0; i < m_controls.size(); ++i)
            if (IsKind(m_controls[i]))
                vParts.push_back(i);
        m_out << '\n';
        for (std::size_t n = 0; n < vParts.size(); ++n) {
            const std::size_t i = vParts[n];
            const std::string_view szMore = vParts.size() == 1  ? ""
                                            : n == 0              ? " margin-right: 4px;"
                                            : n + 1 == vParts.size() ? " margin-left: 4px;"
                                                                     : " margin-inline: 4px;";
            Place({i, Column(n, vParts.size()), Column(n + 1, vParts.size()), szMore}, m_nRow);
            if (IsGroupBox(m_controls[i])) {
                const res::PixelRect rc = res::ToPixels(m_controls[i], kBaseUnits);
                for (std::size_t j = i + 1; j < m_controls.size() && IsRadio(m_controls[j]) &&
                                            Contains(rc, res::ToPixels(m_controls[j], kBaseUnits));
                     ++j)
                    m_abPlaced[j] = true;
            }
        }
        ++m_nRow;
    }

    // The pictures that the hidden anchors mark, side by side.
    void PictureRow()
    {
        SideBySide([](const ControlTemplate& control) {
            return std::ranges::any_of(kAnchorPictures,
                                       [&](const AnchorPicture& anchor) { return anchor.nAnchorId == control.nId; });
        });
    }

    std::span<const ControlTemplate> m_controls;
    std::vector<bool> m_abPlaced = std::vector<bool>(m_controls.size(), false);
    std::ostringstream m_out;
    int m_nRow = 1;
};

// The resource numbers the page's script uses, by their names in res/resource.h.
[[nodiscard]] std::string Resources()
{
#define SINORA_RESOURCE(name) {name, #name}
    constexpr std::array<Named, 31> kResources{{
        SINORA_RESOURCE(IDB_SWATCH_WHITE), SINORA_RESOURCE(IDB_SWATCH_RED), SINORA_RESOURCE(IDC_SLIDER_R),
        SINORA_RESOURCE(IDC_SLIDER_L),     SINORA_RESOURCE(IDC_SLIDER_C),   SINORA_RESOURCE(IDC_SHOW_VIN),
        SINORA_RESOURCE(IDC_SHOW_IIN),     SINORA_RESOURCE(IDC_SHOW_VR),    SINORA_RESOURCE(IDC_SHOW_VL),
        SINORA_RESOURCE(IDC_SHOW_VC),      SINORA_RESOURCE(IDC_EDIT_R),     SINORA_RESOURCE(IDC_EDIT_L),
        SINORA_RESOURCE(IDC_EDIT_C),       SINORA_RESOURCE(IDC_EDIT_Z),     SINORA_RESOURCE(IDC_EDIT_PHASE),
        SINORA_RESOURCE(IDC_CONSTANT_V),   SINORA_RESOURCE(IDC_CONSTANT_I), SINORA_RESOURCE(IDC_PLOT_FRAME),
        SINORA_RESOURCE(IDC_SWATCH_VIN),   SINORA_RESOURCE(IDC_SWATCH_IIN), SINORA_RESOURCE(IDC_SWATCH_VR),
        SINORA_RESOURCE(IDC_SWATCH_VL),    SINORA_RESOURCE(IDC_SWATCH_VC),  SINORA_RESOURCE(IDC_SCALE_X1),
        SINORA_RESOURCE(IDC_SCALE_X10),    SINORA_RESOURCE(IDC_ABOUT),      SINORA_RESOURCE(IDOK),
        SINORA_RESOURCE(IDCANCEL),         SINORA_RESOURCE(IDR_MAINFRAME),    SINORA_RESOURCE(IDB_SCHEMATIC),
        SINORA_RESOURCE(IDB_LOGO),
    }};
#undef SINORA_RESOURCE
    std::ostringstream out;
    out << "// Written by sinora_pagegen from res/resource.h.\n\"use strict\";\nconst kResource = Object.freeze({\n";
    for (const Named& resource : kResources)
        out << "  " << resource.szName << ": " << resource.nId << ",\n";
    out << "});\n";
    return out.str();
}

[[nodiscard]] std::string Rgb(model::CursorColour cr)
{
    return "[" + std::to_string(cr.nRed) + ", " + std::to_string(cr.nGreen) + ", " + std::to_string(cr.nBlue) + "]";
}

[[nodiscard]] std::string Bool(bool b)
{
    return b ? "true" : "false";
}

[[nodiscard]] std::string Quoted(std::string_view sz)
{
    std::string szOut = "\"";
    for (const char ch : sz) {
        if (ch == '"' || ch == '\\')
            szOut += '\\';
        szOut += ch;
    }
    return szOut + '"';
}

[[nodiscard]] std::string ZoomSteps()
{
    std::string szSteps;
    for (const double dStep : model::kZoomSteps)
        szSteps += (szSteps.empty() ? "" : ", ") + readout::ShortestText(dStep);
    return szSteps;
}

// The front model's facts that the page's script needs, as data: it keeps none of its own.
[[nodiscard]] std::string Model()
{
    const res::DialogTemplate& main = res::MainDialogTemplate();
    res::PixelRect rcFrame{0, 0, 0, 0};
    for (const ControlTemplate& control : main.controls)
        if (control.nId == IDC_PLOT_FRAME)
            rcFrame = res::ToPixels(control, kBaseUnits);
    std::ostringstream out;
    out << "// Written by sinora_pagegen from the front model (model/).\n\"use strict\";\nconst kModel = Object.freeze({\n"
        << "  plot: { width: " << rcFrame.cx - 2 * model::kPlotInset << ", height: " << rcFrame.cy - 2 * model::kPlotInset
        << ", inset: " << model::kPlotInset << ", printRatio: " << model::kPrintRatio << " },\n  sliders: [\n";
    for (std::size_t i = 0; i < model::kSliders.size(); ++i) {
        const model::SliderInfo& slider = model::kSliders[i];
        out << "    { index: " << i << ", id: " << slider.nSliderId << ", readoutId: " << slider.nReadoutId
            << ", min: " << model::kMinPosition << ", max: " << model::kMaxPosition << ", lineStep: " << model::kLineStep
            << ", pageStep: " << model::kPageStep << ", start: " << model::StartPosition() << " },\n";
    }
    out << "  ],\n  traces: [\n";
    for (std::size_t i = 0; i < model::kTraces.size(); ++i) {
        const model::TraceInfo& trace = model::kTraces[i];
        out << "    { index: " << i << ", name: " << Quoted(trace.szName) << ", showId: " << trace.nShowId
            << ", swatchId: " << trace.nSwatchId << ", followsSource: " << Bool(model::FollowsSource(trace))
            << ",\n      legend: { constantV: { picture: "
            << model::InfoOf(model::ColourOf(trace, true)).nSwatchPicture
            << ", name: " << Quoted(model::SwatchName(trace, true)) << " }, constantI: { picture: "
            << model::InfoOf(model::ColourOf(trace, false)).nSwatchPicture
            << ", name: " << Quoted(model::SwatchName(trace, false)) << " } } },\n";
    }
    out << "  ],\n  scales: [\n";
    for (const model::ScaleInfo& scale : model::kScales)
        out << "    { id: " << scale.nButtonId << ", fullScale: " << readout::ShortestText(scale.dFullScale) << " },\n";
    out << "  ],\n  source: { constantVId: " << model::kConstantVId << ", constantIId: " << model::kConstantIId
        << " },\n  start: { constantV: " << Bool(model::kStartConstantV) << ", shown: " << Bool(model::kStartShown)
        << ", scaleId: " << model::kStartScale.nButtonId << " },\n"
        << "  cursor: { gap: " << model::kCursorLabelGap << ", padding: " << model::kCursorLabelPadding
        << ", line: " << Rgb(model::kCursorLineColour) << ", text: " << Rgb(model::kCursorLabelText)
        << ", background: " << Rgb(model::kCursorLabelBackground) << " },\n"
        << "  menu: { copyPlot: " << Quoted(model::kCopyPlotEntry) << ", copyLink: " << Quoted(model::kCopyLinkEntry)
        << ", close: " << Quoted(model::kCloseEntry)
        << ", about: " << Quoted(res::LoadString(IDS_ABOUTBOX)) << " },\n"
        << "  zoomSteps: [" << ZoomSteps() << "],\n"
        << "  messages: { cannotDraw: " << Quoted(model::CannotDrawPlot("this browser")) << " },\n});\n";
    return out.str();
}

[[nodiscard]] std::string Hex(artwork::Rgb cr)
{
    std::array<char, 8> sz{};
    std::snprintf(sz.data(), sz.size(), "#%02x%02x%02x", cr.r, cr.g, cr.b);
    return sz.data();
}

// The colours of the page's window in the light scheme, which the style sheet sinora.css uses (and
// replaces in the dark scheme).
[[nodiscard]] std::string Colours()
{
    return "/* Written by sinora_pagegen from artwork/palettes.h. */\n:root {\n  --face: " + Hex(artwork::kPageFace) +
           ";\n  --caption-face: " + Hex(artwork::kPageCaption) + ";\n}\n";
}

// The web app manifest, by which a browser installs the served page: its name and summary as the
// desktop entry gives them, the page's colours, and its icons.
[[nodiscard]] std::string Manifest()
{
    std::ostringstream out;
    out << "{\n  \"name\": " << Quoted(SINORA_NAME) << ",\n  \"short_name\": " << Quoted(SINORA_NAME)
        << ",\n  \"description\": " << Quoted(SINORA_SUMMARY) << ",\n  \"lang\": \"en\""
        << ",\n  \"id\": \"./\",\n  \"start_url\": \"./\",\n  \"scope\": \"./\",\n  \"display\": \"standalone\""
        << ",\n  \"background_color\": " << Quoted(Hex(artwork::kPageFace))
        << ",\n  \"theme_color\": " << Quoted(Hex(artwork::kPageCaption)) << ",\n  \"icons\": [\n";
    const auto Icon = [&out](int nSide, bool bMaskable) {
        const std::string szSize = std::to_string(nSide) + "x" + std::to_string(nSide);
        out << "    { \"src\": " << Quoted(artwork::IconFileName(nSide, bMaskable)) << ", \"sizes\": " << Quoted(szSize)
            << ", \"type\": \"image/png\", \"purpose\": " << Quoted(bMaskable ? "maskable" : "any") << " }";
    };
    for (const int nSide : artwork::kInstalledIconSides) {
        Icon(nSide, false);
        out << ",\n";
    }
    Icon(artwork::kMaskableIconSide, true);
    out << "\n  ]\n}\n";
    return out.str();
}

bool WriteText(const std::filesystem::path& path, const std::string& szText)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << szText;
    file.close();
    if (!file) {
        std::fprintf(stderr, "sinora_pagegen: cannot write %s\n", path.string().c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: sinora_pagegen <output folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "sinora_pagegen: cannot create %s: %s\n", folder.string().c_str(), error.message().c_str());
        return 1;
    }
    const bool bPage = WriteText(folder / "index.html", Page());
    const bool bResources = WriteText(folder / "resources.js", Resources());
    const bool bModel = WriteText(folder / "model.js", Model());
    const std::string szColumn = CColumnLayout().Write();
    const bool bColumn = !szColumn.empty() && WriteText(folder / "column_layout.css", szColumn);
    const bool bColours = WriteText(folder / "colours.css", Colours());
    const bool bManifest = WriteText(folder / "manifest.webmanifest", Manifest());
    return bPage && bResources && bModel && bColumn && bColours && bManifest ? 0 : 1;
}
