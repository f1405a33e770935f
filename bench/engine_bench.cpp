// Times one call of each kind of engine setter at the plot's size and prints each as a ratio to a
// floor measured in the same run: one write of the composite's bytes. Beside each ratio it prints
// how many pixels of the composite the call changes on average, counted outside the timed runs, so
// that the work per changed pixel can be read off.

#include "engine/waveform_plot.h"

#include <benchmark/benchmark.h>

#include <algorithm>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

class CNullOwner final : public IPlotOwner {
public:
    void ShowImpedance(double, double) override {}
    void RefreshPlot() override {}
    [[nodiscard]] bool HasWindow() const override { return true; }
};

struct PlotSize {
    int nWidth;
    int nHeight;
};

constexpr PlotSize kSizes[] = {{371, 220}, {742, 440}, {1484, 880}};

void Floor(benchmark::State& state)
{
    const auto nBytes = static_cast<std::size_t>(state.range(0) * state.range(1) * 4);
    std::vector<unsigned char> bytes(nBytes);
    int nValue = 0;
    for (auto _ : state) {
        std::memset(bytes.data(), ++nValue & 0xFF, nBytes);
        benchmark::DoNotOptimize(bytes.data());
        benchmark::ClobberMemory();
    }
}

// The value of a slider position, as the window maps it.
double SliderValue(int nPosition)
{
    return std::pow(10.0, nPosition * 0.01 - 1.0);
}

// Each call moves one slider position, sweeping the whole range back and forth, as a drag does;
// the buttons alternate between their two states.
class CSweep {
public:
    [[nodiscard]] int Next()
    {
        if (m_nPosition == 200 || m_nPosition == 0)
            m_nDirection = -m_nDirection;
        m_nPosition += m_nDirection;
        return m_nPosition;
    }

private:
    int m_nPosition = 100;
    int m_nDirection = 1;
};

// Off resonance (L = 2 against 1 / C = 1), so that every trace a setter redraws does change: at
// resonance some traces come out the same and cost next to nothing.
void MakePlot(CWaveformPlot& plot, CNullOwner& owner, int nWidth, int nHeight, BOOL bConstantV)
{
    plot.Create(&owner, nWidth, nHeight, 1.0, 2.0, 1.0);
    plot.SetConstantV(bConstantV);
}

template <typename Op>
void Setter(benchmark::State& state, BOOL bConstantV, Op op)
{
    CNullOwner owner;
    CWaveformPlot plot;
    MakePlot(plot, owner, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), bConstantV);
    CSweep sweep;
    for (auto _ : state) {
        op(plot, sweep.Next());
        benchmark::DoNotOptimize(plot.Composite().Bits());
        benchmark::ClobberMemory();
    }
}

// The composite pixels one call changes, on average over a sweep of the same calls as timed.
template <typename Op>
double ChangedPixels(int nWidth, int nHeight, BOOL bConstantV, Op op)
{
    constexpr int kCalls = 200;
    CNullOwner owner;
    CWaveformPlot plot;
    MakePlot(plot, owner, nWidth, nHeight, bConstantV);
    const std::size_t nPixels = static_cast<std::size_t>(nWidth) * static_cast<std::size_t>(nHeight);
    std::vector<raster::Pixel> vBefore(nPixels);
    CSweep sweep;
    std::size_t nChanged = 0;
    for (int i = 0; i < kCalls; ++i) {
        std::copy_n(plot.Composite().Bits(), nPixels, vBefore.begin());
        op(plot, sweep.Next());
        for (std::size_t p = 0; p < nPixels; ++p)
            nChanged += vBefore[p] != plot.Composite().Bits()[p];
    }
    return static_cast<double>(nChanged) / kCalls;
}

struct Case {
    const char* szName;
    BOOL bConstantV;
    void (*op)(CWaveformPlot&, int);
};

const Case kCases[] = {
    {"SetR/ConstantV", TRUE, [](CWaveformPlot& p, int n) { p.SetR(SliderValue(n)); }},
    {"SetL/ConstantV", TRUE, [](CWaveformPlot& p, int n) { p.SetL(SliderValue(n)); }},
    {"SetC/ConstantV", TRUE, [](CWaveformPlot& p, int n) { p.SetC(SliderValue(n)); }},
    {"SetR/ConstantI", FALSE, [](CWaveformPlot& p, int n) { p.SetR(SliderValue(n)); }},
    {"SetL/ConstantI", FALSE, [](CWaveformPlot& p, int n) { p.SetL(SliderValue(n)); }},
    {"SetC/ConstantI", FALSE, [](CWaveformPlot& p, int n) { p.SetC(SliderValue(n)); }},
    {"SetConstantV", TRUE, [](CWaveformPlot& p, int n) { p.SetConstantV(n % 2); }},
    {"SetConstantI", TRUE, [](CWaveformPlot& p, int n) { p.SetConstantI(n % 2); }},
    {"ShowVR", TRUE, [](CWaveformPlot& p, int n) { p.ShowVR(n % 2); }},
    {"SetFullScale", TRUE, [](CWaveformPlot& p, int n) { p.SetFullScale(n % 2 ? 15.0 : 1.5); }},
};

void RegisterAll()
{
    for (const PlotSize& size : kSizes) {
        benchmark::RegisterBenchmark("Floor/memset", Floor)->Args({size.nWidth, size.nHeight});
        for (const Case& c : kCases) {
            benchmark::RegisterBenchmark(c.szName, [c](benchmark::State& state) { Setter(state, c.bConstantV, c.op); })
                ->Args({size.nWidth, size.nHeight});
        }
    }
}

// Keeps the console output and remembers each run's time per iteration for the ratio table.
class CRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
    }

    void PrintRatios() const
    {
        for (const PlotSize& size : kSizes) {
            const std::string szSuffix = "/" + std::to_string(size.nWidth) + "/" + std::to_string(size.nHeight);
            const auto floor = m_times.find("Floor/memset" + szSuffix);
            if (floor == m_times.end())
                continue;
            std::printf("\nRatio to one memset of the composite at %d x %d (%.0f ns), and the composite's\n"
                        "pixels each call changes (of %d):\n",
                        size.nWidth, size.nHeight, floor->second, size.nWidth * size.nHeight);
            for (const Case& c : kCases) {
                const auto time = m_times.find(c.szName + szSuffix);
                if (time == m_times.end())
                    continue;
                std::printf("  %-28s %8.2f %10.0f\n", c.szName, time->second / floor->second,
                            ChangedPixels(size.nWidth, size.nHeight, c.bConstantV, c.op));
            }
        }
    }

private:
    std::map<std::string, double> m_times;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RegisterAll();
    CRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
