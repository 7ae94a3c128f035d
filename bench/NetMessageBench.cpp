// Message format costs on the main thread: each case should take well under a microsecond and
// allocate nothing ("allocs" counter: heap allocations per iteration).
#include <benchmark/benchmark.h>

#include <string>

#include "core/config/GameConfig.h"
#include "core/net/NetMessage.h"
#include "tests/core/AllocationCounter.h"

namespace {

void reportAllocations(benchmark::State& state, const AllocationCounter& counter) {
    state.counters["allocs"] =
        benchmark::Counter(double(counter.count()), benchmark::Counter::kAvgIterations);
}

// A sender's whole job: a new message, its id, 10 fields and the wire text (plain mode).
void BM_BuildAndPackage10Fields(benchmark::State& state) {
    GameConfig::getInstance()->setisEncrypt("0");
    const char* fields[10] = {"1", "player01", "9f8e7d6c5b4a39281706f5e4d3c2b1a0", "12.50", "0",
                              "-1.00", "3", "table", "", "42"};
    AllocationCounter counter;
    for (auto _ : state) {
        NetMessage m;
        m.setMessageID(14);
        for (const char* f : fields) m.addObject(f);
        m.createPackage();
        benchmark::DoNotOptimize(m.getMessageData());
        benchmark::DoNotOptimize(m.getLength());
    }
    reportAllocations(state, counter);
}
BENCHMARK(BM_BuildAndPackage10Fields);

// The connection's job for one received text: a new message filled from 30 fields, ~900 bytes.
void BM_Parse30FieldsOf900Bytes(benchmark::State& state) {
    GameConfig::getInstance()->setisEncrypt("0");
    std::string text = "10";
    for (int i = 0; i < 30; ++i) {
        text += i == 0 ? '@' : '&';
        text += std::to_string(i) + "#" + std::string(26, char('a' + i % 26));
    }
    state.counters["bytes"] = double(text.size());
    AllocationCounter counter;
    for (auto _ : state) {
        NetMessage m;
        m.parseReceived(text.data(), text.size());
        benchmark::DoNotOptimize(m.getObject(29));
    }
    reportAllocations(state, counter);
}
BENCHMARK(BM_Parse30FieldsOf900Bytes);

// A game's job for one nested list: a new message split from 20 ";" records.
void BM_Split20Records(benchmark::State& state) {
    std::string list;
    for (int i = 0; i < 20; ++i) list += (i ? ";" : "") + std::to_string(i) + "#1500.00#player" + std::to_string(i);
    AllocationCounter counter;
    for (auto _ : state) {
        NetMessage m;
        m.parseMessage(-1, list.c_str(), ';');
        benchmark::DoNotOptimize(m.getObject(19));
    }
    reportAllocations(state, counter);
}
BENCHMARK(BM_Split20Records);

}  // namespace
