// Times one call of each kind of engine setter at the plot's size and prints each as a ratio to a
// floor measured in the same run: one write of the composite's bytes.

#include "engine/waveform_plot.h"

#include <benchmark/benchmark.h>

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
template <typename Op>
void Setter(benchmark::State& state, BOOL bConstantV, Op op)
{
    CNullOwner owner;
    CWaveformPlot plot;
    // Off resonance (L = 2 against 1 / C = 1), so that every trace a setter redraws does change:
    // at resonance some traces come out the same and cost next to nothing.
    plot.Create(&owner, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 1.0, 2.0, 1.0);
    plot.SetConstantV(bConstantV);
    int nPosition = 100;
    int nDirection = 1;
    for (auto _ : state) {
        if (nPosition == 200 || nPosition == 0)
            nDirection = -nDirection;
        nPosition += nDirection;
        op(plot, nPosition);
        benchmark::DoNotOptimize(plot.Composite().Bits());
        benchmark::ClobberMemory();
    }
}

void RegisterAll()
{
    struct Case {
        const char* szName;
        BOOL bConstantV;
        void (*op)(CWaveformPlot&, int);
    };
    static const Case cases[] = {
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
    for (const PlotSize& size : kSizes) {
        benchmark::RegisterBenchmark("Floor/memset", Floor)->Args({size.nWidth, size.nHeight});
        for (const Case& c : cases) {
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
            std::printf("\nRatio to one memset of the composite at %d x %d (%.0f ns):\n", size.nWidth,
                        size.nHeight, floor->second);
            for (const auto& [szName, dTime] : m_times) {
                if (szName.size() > szSuffix.size() && szName.ends_with(szSuffix) && szName.rfind("Floor", 0) != 0)
                    std::printf("  %-28s %8.2f\n", szName.substr(0, szName.size() - szSuffix.size()).c_str(),
                                dTime / floor->second);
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
