// Message format costs on the main thread: each case should take well under a microsecond and
// allocate nothing ("allocs" counter: heap allocations per iteration).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <string>

#include "core/BuildSettings.h"
#include "core/config/GameConfig.h"
#include "core/net/NetMessage.h"
#include "core/util/Xxtea.h"
#include "tests/core/AllocationCounter.h"

namespace {

void reportAllocations(benchmark::State& state, const AllocationCounter& counter) {
    state.counters["allocs"] =
        benchmark::Counter(double(counter.count()), benchmark::Counter::kAvgIterations);
}

// The connection's job for one received text, over and over: a new message parsed from it in the
// encryption mode given, then its last field read.
void parseEach(benchmark::State& state, const std::string& text, const char* mode, int lastField) {
    GameConfig::getInstance()->setisEncrypt(mode);
    state.counters["bytes"] = double(text.size());
    AllocationCounter counter;
    for (auto _ : state) {
        NetMessage m;
        m.parseReceived(text.data(), text.size());
        benchmark::DoNotOptimize(m.getObject(lastField));
    }
    reportAllocations(state, counter);
    GameConfig::getInstance()->setisEncrypt("0");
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
    std::string text = "10";
    for (int i = 0; i < 30; ++i) {
        text += i == 0 ? '@' : '&';
        text += std::to_string(i) + "#" + std::string(26, char('a' + i % 26));
    }
    parseEach(state, text, "0", 29);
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

// A table update of 10 fields, 200 bytes: the size the delivery goals are stated for.
std::string tenFieldsOf200Bytes() {
    std::string text = "22@3&1500.00&2&45,12,7&ok&player01&-12.50&1#2#3#4#5&0";
    text += '&';
    text.append(200 - text.size(), 'p');
    return text;
}

// The least any parse must do: find the fields' ends with memchr.
size_t scanFields(const std::string& text) {
    const char* p = text.data();
    const char* end = p + text.size();
    size_t found = 0;
    const char* q = static_cast<const char*>(std::memchr(p, '@', size_t(end - p)));
    for (p = q + 1; (q = static_cast<const char*>(std::memchr(p, '&', size_t(end - p)))); p = q + 1) ++found;
    return found + 1;
}

void BM_Parse10FieldsOf200Bytes(benchmark::State& state) { parseEach(state, tenFieldsOf200Bytes(), "0", 9); }
BENCHMARK(BM_Parse10FieldsOf200Bytes);

void BM_MemchrScan10FieldsOf200Bytes(benchmark::State& state) {
    const std::string text = tenFieldsOf200Bytes();
    for (auto _ : state) {
        benchmark::DoNotOptimize(text.data());
        benchmark::DoNotOptimize(scanFields(text));
    }
}
BENCHMARK(BM_MemchrScan10FieldsOf200Bytes);

// Both of the above timed in turns in one run; "ratio" is the parse's time over the scan's (the
// goal: at most 2.5).
void BM_ParseAgainstMemchrScan(benchmark::State& state) {
    GameConfig::getInstance()->setisEncrypt("0");
    const std::string text = tenFieldsOf200Bytes();
    constexpr int kRounds = 1000;
    using Clock = std::chrono::steady_clock;
    Clock::duration parse{}, scan{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int i = 0; i < kRounds; ++i) {
            NetMessage m;
            benchmark::DoNotOptimize(text.data());
            m.parseReceived(text.data(), text.size());
            benchmark::DoNotOptimize(m.getObject(9));
        }
        auto t1 = Clock::now();
        for (int i = 0; i < kRounds; ++i) {
            benchmark::DoNotOptimize(text.data());
            benchmark::DoNotOptimize(scanFields(text));
        }
        auto t2 = Clock::now();
        parse += t1 - t0;
        scan += t2 - t1;
    }
    const double n = double(state.iterations()) * kRounds;
    state.counters["parse_ns"] = std::chrono::duration<double, std::nano>(parse).count() / n;
    state.counters["scan_ns"] = std::chrono::duration<double, std::nano>(scan).count() / n;
    state.counters["ratio"] = double(parse.count()) / double(scan.count());
}
BENCHMARK(BM_ParseAgainstMemchrScan);

// The same message in the encryption mode "1": deciphered, then parsed (the goal: at most 1 us).
void BM_ParseEnciphered10FieldsOf200Bytes(benchmark::State& state) {
    parseEach(state, xxtea_encrypt(tenFieldsOf200Bytes(), buildsettings::kMessageKey), "1", 9);
}
BENCHMARK(BM_ParseEnciphered10FieldsOf200Bytes);

}  // namespace
