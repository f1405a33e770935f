// composite_reference: what the native engine shows for one state of the window, for the page's
// tests to compare the browser with. The state comes on the command line:
//
//   composite_reference WIDTH HEIGHT RATIO POS_R POS_L POS_C V|I SHOWN FULL_SCALE [COLUMN]
//
// with the plot's size in pixels and the screen's device pixel ratio, the slider positions, the
// source mode, SHOWN as one 0/1 digit for each trace in the legend's order, and the full scale. It
// writes one line of JSON with the composite's size, the five readouts' text (R, L, C, Z, Phase),
// the sliders' value texts, the results sentence and the plot's description as the model words
// them, then the composite's pixels as R, G, B, A bytes, top row first. With a COLUMN, the line
// also holds the pen scale, the reading at the column (model::ReadingAt), each line as its name,
// its reading and its trace's colour (none for the angle's), and the plot as a table
// (model::TableOf). The line holds the state as the model writes it for a link too (stateText).
//
//   composite_reference read TEXT
//
// reads TEXT as the model reads a link's state, and writes one line of JSON with the state it read
// (positions, mode, shown, fullScale, as above) and the sentences saying what it left out.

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

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

class CNoteOwner final : public IPlotOwner {
public:
    void ShowImpedance(double dZ, double dPhase) override
    {
        m_dZ = dZ;
        m_dPhase = dPhase;
    }
    void RefreshPlot() override {}
    [[nodiscard]] bool HasWindow() const override { return true; }

    double m_dZ = 0.0;
    double m_dPhase = 0.0;
};

[[nodiscard]] int Usage()
{
    std::fprintf(stderr, "usage: composite_reference WIDTH HEIGHT RATIO POS_R POS_L POS_C V|I SHOWN FULL_SCALE [COLUMN]\n"
                         "       composite_reference read TEXT\n");
    return 2;
}

// A JSON string; the model's texts hold tabs and line ends besides UTF-8, and a link's fields
// anything.
[[nodiscard]] std::string Json(const std::string& sz)
{
    std::string szOut = "\"";
    for (const char ch : sz) {
        switch (ch) {
        case '"': szOut += "\\\""; break;
        case '\\': szOut += "\\\\"; break;
        case '\n': szOut += "\\n"; break;
        case '\t': szOut += "\\t"; break;
        default:
            if (static_cast<unsigned char>(ch) < 0x20) {
                std::array<char, 7> szEscape{};
                std::snprintf(szEscape.data(), szEscape.size(), "\\u%04x", static_cast<unsigned>(ch));
                szOut += szEscape.data();
            } else {
                szOut += ch;
            }
        }
    }
    return szOut + '"';
}

// The reading at the column and the table, as members of the JSON line.
[[nodiscard]] std::string ReadingMembers(const CWaveformPlot& plot, int nPenScale, int nColumn)
{
    std::string szOut = ",\"penScale\":" + std::to_string(nPenScale) + ",\"reading\":[";
    for (const model::ReadingLine& line : model::ReadingAt(plot, nColumn)) {
        if (szOut.back() != '[')
            szOut += ',';
        szOut += '[' + Json(line.szName) + ',' + Json(line.szReading) + ',';
        if (line.pTrace != nullptr) {
            const raster::Colorref cr = plot.TraceColour(line.pTrace->eTrace);
            szOut += '[' + std::to_string(cr & 0xFFu) + ',' + std::to_string((cr >> 8) & 0xFFu) + ',' +
                     std::to_string((cr >> 16) & 0xFFu) + ']';
        } else {
            szOut += "null";
        }
        szOut += ']';
    }
    return szOut + "],\"table\":" + Json(model::TableOf(plot));
}

// What the model reads from a link's state, as the JSON line.
[[nodiscard]] int WriteRead(const char* szText)
{
    const model::ReadState read = model::ReadStateText(szText);
    std::string szOut = "{\"positions\":[";
    for (std::size_t i = 0; i < read.state.anPositions.size(); ++i)
        szOut += (i == 0 ? "" : ",") + std::to_string(read.state.anPositions[i]);
    szOut += std::string("],\"mode\":\"") + (read.state.bConstantV ? "V" : "I") + "\",\"shown\":[";
    for (std::size_t i = 0; i < read.state.abShown.size(); ++i)
        szOut += std::string(i == 0 ? "" : ",") + (read.state.abShown[i] ? "true" : "false");
    szOut += "],\"fullScale\":" + readout::ShortestText(model::kScales.at(read.state.nScale).dFullScale) +
             ",\"problems\":[";
    for (const model::StateProblem& problem : read.vProblems)
        szOut += (szOut.back() == '[' ? "" : ",") + Json(model::ProblemText(problem));
    std::printf("%s]}\n", szOut.c_str());
    return std::fflush(stdout) == 0 ? 0 : 1;
}

// The state as the model writes it, for a full scale that a button sets.
[[nodiscard]] std::string StateText(const std::array<int, 3>& anPositions, bool bConstantV, const std::string& szShown,
                                    double dFullScale)
{
    model::WindowState state{};
    state.anPositions = anPositions;
    state.bConstantV = bConstantV;
    for (std::size_t i = 0; i < state.abShown.size(); ++i)
        state.abShown[i] = szShown[i] == '1';
    const auto it = std::ranges::find(model::kScales, dFullScale, &model::ScaleInfo::dFullScale);
    if (it == model::kScales.end())
        return {};
    state.nScale = static_cast<std::size_t>(it - model::kScales.begin());
    return model::WriteStateText(state);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "read")
        return WriteRead(argv[2]);
    if (argc != 10 && argc != 11)
        return Usage();
    const model::PlotResolution resolution =
        model::ResolutionOf(std::atoi(argv[1]), std::atoi(argv[2]), std::atof(argv[3]));
    const std::array<int, 3> anPositions = {std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6])};
    const std::string szMode = argv[7];
    const std::string szShown = argv[8];
    const double dFullScale = std::atof(argv[9]);
    if ((szMode != "V" && szMode != "I") || szShown.size() != model::kTraces.size())
        return Usage();

    std::array<double, 3> adValues{};
    for (std::size_t i = 0; i < adValues.size(); ++i)
        adValues[i] = slider_scale::ValueOf(anPositions[i]);

    CNoteOwner owner;
    CWaveformPlot plot;
    if (!plot.Create(&owner, resolution.nWidth, resolution.nHeight, adValues[0], adValues[1], adValues[2],
                     resolution.nPenScale)) {
        std::fprintf(stderr, "composite_reference: the layers cannot be made\n");
        return 1;
    }
    for (std::size_t t = 0; t < model::kTraces.size(); ++t)
        plot.ShowTrace(model::kTraces[t].eTrace, szShown[t] == '1');
    if (szMode == "I")
        plot.SetConstantI(TRUE);
    plot.SetFullScale(dFullScale);

    const raster::CSurface& composite = plot.Composite();
    std::printf("{\"width\":%d,\"height\":%d,\"readouts\":[\"%s\",\"%s\",\"%s\",\"%s\",\"%s\"],", composite.Width(),
                composite.Height(), readout::Format(adValues[0]).c_str(), readout::Format(adValues[1]).c_str(),
                readout::Format(adValues[2]).c_str(), readout::Format(owner.m_dZ).c_str(),
                readout::Format(readout::DegreesOf(owner.m_dPhase)).c_str());
    std::printf("\"stateText\":%s,", Json(StateText(anPositions, szMode == "V", szShown, dFullScale)).c_str());
    std::printf("\"valueTexts\":[\"%s\",\"%s\",\"%s\"],\"results\":\"%s\",\"description\":\"%s\"%s}\n",
                model::ValueTextWithUnit(model::kSliders[0], anPositions[0]).c_str(),
                model::ValueTextWithUnit(model::kSliders[1], anPositions[1]).c_str(),
                model::ValueTextWithUnit(model::kSliders[2], anPositions[2]).c_str(),
                model::ResultsSentence(owner.m_dZ, owner.m_dPhase).c_str(), model::DescribePlot(plot).c_str(),
                argc == 11 ? ReadingMembers(plot, resolution.nPenScale, std::atoi(argv[10])).c_str() : "");
    std::vector<unsigned char> vBytes;
    vBytes.reserve(static_cast<std::size_t>(composite.Width()) * static_cast<std::size_t>(composite.Height()) * 4);
    for (int y = 0; y < composite.Height(); ++y) {
        for (int x = 0; x < composite.Width(); ++x) {
            const raster::Pixel pixel = composite.At(x, y);
            vBytes.push_back(static_cast<unsigned char>(pixel >> 16));
            vBytes.push_back(static_cast<unsigned char>(pixel >> 8));
            vBytes.push_back(static_cast<unsigned char>(pixel));
            vBytes.push_back(static_cast<unsigned char>(pixel >> 24));
        }
    }
    std::fwrite(vBytes.data(), 1, vBytes.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
