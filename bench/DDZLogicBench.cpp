// Dou dizhu's card library on its worst cases, each allocating nothing ("allocs" counter: heap
// allocations per iteration). Goals on this machine: GetCardShape under 1 µs and CanOutCard under
// 2 µs for any play of up to 20 cards; one hint press, the tapped-card search and the drag search
// each under 100 µs.
#include <benchmark/benchmark.h>

#include <vector>

#include "games/dizhu/logic/DDZGameLogic.h"
#include "tests/core/AllocationCounter.h"
#include "tests/games/dizhu/DDZCardText.h"

namespace {

using DDZ::BYTE;
using DDZ::DDZGameLogic;

using ddztest::cards;

std::vector<BYTE> sortedHand(const char* text) {
    std::vector<BYTE> hand = cards(text);
    DDZGameLogic().SortCard(hand.data(), nullptr, int(hand.size()), false);
    return hand;
}

void reportAllocations(benchmark::State& state, const AllocationCounter& counter) {
    state.counters["allocs"] = benchmark::Counter(double(counter.count()), benchmark::Counter::kAvgIterations);
}

// A 20-card set that no test accepts, and the 16-card run of fours with pairs, the last test
// before the bombs.
const char* const kNoShape = "3333444455556666789T";
const char* const kFourRunWithPairs = "3333444455667788";

void BM_GetCardShape(benchmark::State& state, const char* set) {
    const std::vector<BYTE> c = cards(set);
    AllocationCounter counter;
    for (auto _ : state) benchmark::DoNotOptimize(DDZGameLogic::GetCardShape(c.data(), int(c.size())));
    reportAllocations(state, counter);
}
BENCHMARK_CAPTURE(BM_GetCardShape, NoShape20, kNoShape);
BENCHMARK_CAPTURE(BM_GetCardShape, FourRunWithPairs16, kFourRunWithPairs);

void BM_CanOutCard(benchmark::State& state, const char* selection, const char* table) {
    const std::vector<BYTE> s = cards(selection);
    const std::vector<BYTE> t = cards(table);
    AllocationCounter counter;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            DDZGameLogic::CanOutCard(s.data(), int(s.size()), t.data(), int(t.size()), nullptr, 0, false));
    }
    reportAllocations(state, counter);
}
BENCHMARK_CAPTURE(BM_CanOutCard, FourRunOnNoShape, kFourRunWithPairs, kNoShape);
BENCHMARK_CAPTURE(BM_CanOutCard, FourRunOnFourRun, "555566667799TTJJ", kFourRunWithPairs);

// 333 444 555 666 7 8 9 10 (16) on the table, 777 888 999 QQQ KKK 2222 and the big joker in hand:
// all three airplane modes run and fail before the bomb.
void BM_HintPress(benchmark::State& state) {
    const std::vector<BYTE> hand = sortedHand("777888999QQQKKK2222X");
    const std::vector<BYTE> table = cards("3334445556667 8 9 T");
    DDZGameLogic logic;
    BYTE out[20];
    int n = 0;
    AllocationCounter counter;
    for (auto _ : state) {
        logic.AutoOutCard(hand.data(), int(hand.size()), table.data(), int(table.size()), out, n, false);
        benchmark::DoNotOptimize(n);
    }
    reportAllocations(state, counter);
    if (n != 4) state.SkipWithError("the bomb was not found");
}
BENCHMARK(BM_HintPress);

// The big joker tapped against a single 3 with the singles 4 to 2 and both jokers in hand:
// fourteen searches in a row.
void BM_TappedCard(benchmark::State& state) {
    const std::vector<BYTE> hand = sortedHand("456789TJQKA2xX");
    const std::vector<BYTE> table = cards("3");
    const BYTE tapped = DDZ::kBigJoker;
    DDZGameLogic logic;
    BYTE out[20];
    int n = 0;
    AllocationCounter counter;
    for (auto _ : state) {
        logic.AITrackOutCard(hand.data(), int(hand.size()), &tapped, 1, table.data(), 1, out, n);
        benchmark::DoNotOptimize(n);
    }
    reportAllocations(state, counter);
    if (n != 1) state.SkipWithError("the joker was not found");
}
BENCHMARK(BM_TappedCard);

// 20 cards from 3 to A that hold no run: both loops run out.
void BM_Drag(benchmark::State& state) {
    const std::vector<BYTE> dragged = sortedHand("333555777999JJJKKKAA");
    DDZGameLogic logic;
    BYTE out[20];
    int n = 0;
    AllocationCounter counter;
    for (auto _ : state) {
        logic.DragCardAutoSetValidCard(dragged.data(), int(dragged.size()), out, n);
        benchmark::DoNotOptimize(n);
    }
    reportAllocations(state, counter);
}
BENCHMARK(BM_Drag);

void BM_SortHand20(benchmark::State& state) {
    const std::vector<BYTE> hand = cards("3456789TJQKA2xX3456A");
    DDZGameLogic logic;
    logic.setSortStyle(1);
    BYTE work[20];
    AllocationCounter counter;
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i) work[i] = hand[size_t(i)];
        logic.SortCard(work, nullptr, 20, false);
        benchmark::DoNotOptimize(work[0]);
    }
    reportAllocations(state, counter);
}
BENCHMARK(BM_SortHand20);

}  // namespace
