// Drawing the window's pictures at the ratios of common screens: what the window's start costs for
// them at a ratio of 1, and its coming to a screen of a ratio it has not met before (it keeps what
// it drew for each ratio).
#include <benchmark/benchmark.h>

#include "artwork/pictures.h"

namespace {

void BM_DrawSchematic(benchmark::State& state)
{
    const double dScale = static_cast<double>(state.range(0)) / 100.0;
    for (auto _ : state)
        benchmark::DoNotOptimize(artwork::DrawSchematic(dScale));
}

void BM_DrawLogo(benchmark::State& state)
{
    const double dScale = static_cast<double>(state.range(0)) / 100.0;
    for (auto _ : state)
        benchmark::DoNotOptimize(artwork::DrawLogo(dScale));
}

void BM_DrawScopeIcon(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(artwork::DrawScopeIcon(static_cast<int>(state.range(0))));
}

} // namespace

// Scales in hundredths: 1, 1.25, 1.5, 2 and 3.
BENCHMARK(BM_DrawSchematic)->Arg(100)->Arg(125)->Arg(150)->Arg(200)->Arg(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawLogo)->Arg(100)->Arg(125)->Arg(150)->Arg(200)->Arg(300)->Unit(benchmark::kMillisecond);
// The icon's side at those scales.
BENCHMARK(BM_DrawScopeIcon)->Arg(32)->Arg(40)->Arg(48)->Arg(64)->Arg(96)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
