// A long recorded battle (30 rounds, 6 against 6 with relays, skills, buffs
// and counters) from its bytes through reading, step generation and playback
// on the manual clock with the headless presentation; and the reading beside
// two bare walks of the same bytes with the byte buffer: every field of the
// record in order (the floor of the target) and the bytes as int32 words.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "bench/battle/RecordWalk.h"
#include "client/GameLogic/battle/BattleScene.h"
#include "client/GameLogic/battle/headless/HeadlessPresentation.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "tools/battlerecord/BattleRecordBuilder.h"

namespace {

// Built on the first call and kept, so the JSON is parsed once, outside the timed loops. The
// benchmarks read copies, since reading moves a buffer's position.
const platform::ByteArray& longRecord() {
    static const platform::ByteArray bytes = [] {
        std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/resources/devserver/battles/long_battle.json");
        std::stringstream text;
        text << in.rdbuf();
        return battlerecord::buildRecord(platform::JsonValue::parse(text.str()));
    }();
    return bytes;
}

battle::proto::ReadContext context() {
    battle::proto::ReadContext ctx;
    // Answers with the lower bound, so random draws cannot make two runs differ.
    ctx.random = [](int lo, int) { return lo; };
    return ctx;
}

class Host : public battle::BattleSceneHost {
public:
    battle::proto::EntryList entries;
    int cursor = 0;
    bool done = false;
    battle::proto::EntryPtr nextEntry() override {
        // The cursor moves before the read, so entry 0 is not returned here; setup() gets it
        // instead. With 3 entries the calls give entries 1 and 2, then null.
        ++cursor;
        return cursor < static_cast<int>(entries.size()) ? entries[cursor] : nullptr;
    }
    battle::proto::EntryPtr lastEntry() override {
        // Leaves the cursor on the final entry, so a nextEntry() after this returns null. The list
        // must not be empty.
        cursor = static_cast<int>(entries.size()) - 1;
        return entries.back();
    }
    void showBattleResultPanel(bool) override { done = true; }
};

// Figures handed to main(). Zero means the benchmark did not run, for instance because a filter
// left it out, and main() then skips its line. When the library calls a benchmark again with more
// iterations, the last call's figures remain.
double gSimulatedMs = 0;
double gCpuSeconds = 0;
double gReadNs = 0;
double gWalkNs = 0;
double gFieldsNs = 0;

void BM_BattlePlayback(benchmark::State& state) {
    const platform::ByteArray& record = longRecord();
    double simulated = 0;
    // Processor time, not wall time; it covers copying and reading the record as well as playing
    // it.
    const auto t0 = std::clock();
    for (auto _ : state) {
        platform::ByteArray bytes = record;
        auto read = battle::proto::readBattleRecord(bytes, context());
        // A fresh clock and loop for each pass, so getTimer() gives this battle's length alone and
        // the lengths can be added up.
        platform::ManualClock clock;
        platform::EventLoop loop(clock);
        platform::EventLoop::Scope scope(loop);
        loop.setFramesEnabled(false);
        battle::HeadlessPresentation presentation;
        presentation.setLogging(false);
        battle::EffectTables tables;
        bool fast = false;
        Host host;
        host.entries = read.entries;
        battle::BattleScene scene(loop, presentation, host, tables, fast);
        scene.setup({read.entries.front()});
        // Ends once the host has its result; the limit, an hour in milliseconds, stops a battle
        // that gives none.
        loop.runUntil([&] { return host.done; }, 3600 * 1000.0);
        simulated += loop.getTimer();
        benchmark::DoNotOptimize(host.done);
    }
    const double cpu = double(std::clock() - t0) / CLOCKS_PER_SEC;
    gSimulatedMs = simulated;
    gCpuSeconds = cpu;
    // 120,000 simulated ms in 0.1 CPU seconds gives 1200. A run too short for the clock measures
    // 0, and 1 then stands in as the divisor.
    state.counters["battle_s_per_cpu_s"] = simulated / 1000.0 / (cpu > 0 ? cpu : 1);
}
BENCHMARK(BM_BattlePlayback)->Unit(benchmark::kMillisecond);

void BM_RecordRead(benchmark::State& state) {
    const platform::ByteArray& record = longRecord();
    const auto t0 = std::chrono::steady_clock::now();
    std::size_t n = 0;
    for (auto _ : state) {
        platform::ByteArray bytes = record;
        auto entries = battle::proto::parserBattleData(bytes, context());
        benchmark::DoNotOptimize(entries.data());
        ++n;
    }
    // Mean time of a pass, buffer copy included. The two walks below also copy inside their loops,
    // so the ratios compare like with like.
    gReadNs = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count() / double(n);
    state.SetBytesProcessed(static_cast<std::int64_t>(n * record.length()));
}
BENCHMARK(BM_RecordRead);

// The floor: the same bytes copied into a buffer and every field read in the
// record's order, nothing kept.
void BM_Floor_fields(benchmark::State& state) {
    const platform::ByteArray& record = longRecord();
    const auto t0 = std::chrono::steady_clock::now();
    std::size_t n = 0;
    for (auto _ : state) {
        platform::ByteArray bytes = record;
        bench_battle::RecordWalk walk{bytes};
        walk.record();
        benchmark::DoNotOptimize(walk.sum);
        ++n;
    }
    gFieldsNs = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count() / double(n);
    state.SetBytesProcessed(static_cast<std::int64_t>(n * record.length()));
}
BENCHMARK(BM_Floor_fields);

// For comparison: the same bytes walked as int32 words (fewer, wider reads
// than the record's fields).
void BM_Floor_walk(benchmark::State& state) {
    const platform::ByteArray& record = longRecord();
    const auto t0 = std::chrono::steady_clock::now();
    std::size_t n = 0;
    for (auto _ : state) {
        platform::ByteArray bytes = record;
        // Whole words first, then the 0 to 3 bytes left over: 10 bytes take two int reads and two
        // byte reads.
        std::int64_t sum = 0;
        while (bytes.bytesAvailable() >= 4) sum += bytes.readInt();
        while (bytes.bytesAvailable() > 0) sum += bytes.readByte();
        benchmark::DoNotOptimize(sum);
        ++n;
    }
    gWalkNs = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count() / double(n);
    state.SetBytesProcessed(static_cast<std::int64_t>(n * record.length()));
}
BENCHMARK(BM_Floor_walk);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // A missed target only changes the printed word; the exit code stays 0.
    if (gCpuSeconds > 0) {
        const double rate = gSimulatedMs / 1000.0 / gCpuSeconds;
        std::printf("battle playback: %.0fx real time (target >= 1000)  %s\n", rate, rate >= 1000 ? "ok" : "MISSED");
    }
    if (gFieldsNs > 0 && gReadNs > 0) {
        // 600 ns against 250 ns prints 2.40x and ok.
        const double ratio = gReadNs / gFieldsNs;
        std::printf("record reading: %.2fx the bare walk of its fields (target <= 3)  %s\n", ratio,
                    ratio <= 3 ? "ok" : "MISSED");
    }
    if (gWalkNs > 0 && gReadNs > 0)
        std::printf("record reading: %.2fx a walk of its bytes as int32 words (for comparison)\n", gReadNs / gWalkNs);
    return 0;
}
