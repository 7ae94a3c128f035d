// The slot's evaluation, run for every spin's grid: CalculatorSlotResult on a grid with lines
// should stay under 1 us, CreateNoWinResult (up to five random grids and the fixed one) under 5 us.
#include <benchmark/benchmark.h>

#include "games/shuihu/ShuihuRandom.h"
#include "games/shuihu/ShuihuSlotResultCalculator.h"

namespace {

using namespace ShuihuSlotConfig;

ShuihuSlotResultCalculator makeCalculator() {
    ShuihuSlotResultCalculator c;
    c.InitSlotTables();
    return c;
}

// Four counted lines, one with three wilds in a row.
void BM_CalculatorSlotResult(benchmark::State& state) {
    ShuihuSlotResultCalculator c = makeCalculator();
    const int grid[kCells] = {7, 0, 0, 0, 3, 8, 7, 6, 5, 4, 4, 4, 4, 4, 4};
    for (int i = 0; i < kCells; ++i) c.setSpinResult(i, grid[i]);
    for (auto _ : state) {
        c.CalculatorSlotResult();
        benchmark::DoNotOptimize(c.getConnectedLines().data());
    }
    state.counters["lines"] = double(c.getConnectedLines().size());
}
BENCHMARK(BM_CalculatorSlotResult);

void BM_CreateNoWinResult(benchmark::State& state) {
    ShuihuSlotResultCalculator c = makeCalculator();
    ShuihuRandom::setSource(nullptr);
    ShuihuRandom::seed(7);
    for (auto _ : state) {
        c.CreateNoWinResult();
        benchmark::DoNotOptimize(c.getWinAmount());
    }
}
BENCHMARK(BM_CreateNoWinResult);

}  // namespace
