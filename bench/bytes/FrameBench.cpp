// Frame splitting and dispatch of a 64 KiB inbound stream through ByteArray,
// each beside its floor in the same run:
//   Frames/uncompressed  vs  Floor/memcpy   (copying the same 64 KiB once)
//   Frames/compressed    vs  Floor/inflate  (zlib's uncompress() of the same bodies)
// The reader does what the game socket does: 5-byte little-endian header
// (int16 command id, int16 total length, int8 compression flag), the body read
// into a new buffer, inflated when flagged, handed to the handler of its id.
// At the end the run prints the ratios against the targets.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/bytes/ByteArray.h"
#include "platform/codec/Zlib.h"

namespace {

using platform::ByteArray;
using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kStreamSize = 64 * 1024;
constexpr std::size_t kInflateCap = 1 << 20;

std::uint32_t nextRandom(std::uint32_t& s) {
    s = s * 1664525u + 1013904223u;
    return s >> 8;
}

// A message body of about `size` bytes laid out like the server's: ints,
// bools and counted strings.
Bytes makeBody(std::size_t size, std::uint32_t& seed) {
    static const char* kNames[] = {"金币", "勇者之剑", "player01", "公会战", "x"};
    ByteArray b;
    while (b.length() + 4 <= size) {
        switch (nextRandom(seed) % 4) {
        case 0: b.writeInt(static_cast<std::int32_t>(nextRandom(seed) % 1000)); break;
        case 1: b.writeBoolean(nextRandom(seed) % 2 == 0); break;
        case 2:
            if (b.length() + 16 <= size) {
                b.writeString(kNames[nextRandom(seed) % 5]);
                break;
            }
            [[fallthrough]];
        default: b.writeShort(static_cast<std::int32_t>(nextRandom(seed) % 30000)); break;
        }
    }
    return b.release();
}

struct Stream {
    Bytes bytes;
    std::vector<Bytes> packedBodies;  // compressed stream: the bodies as sent
    std::vector<std::size_t> inflatedSizes;
    std::size_t frames = 0;
    std::size_t inflatedBytes = 0;
};

void appendFrame(ByteArray& out, std::int16_t id, const Bytes& body, std::int8_t flag) {
    out.writeShort(id);
    out.writeShort(static_cast<std::int32_t>(body.size() + 5));
    out.writeByte(flag);
    out.writeBytes(body);
}

// Mixed small frames, none compressed: empty ones, single ints, short records.
const Stream& uncompressedStream() {
    static const Stream s = [] {
        Stream st;
        ByteArray out;
        std::uint32_t seed = 7;
        static const std::size_t kSizes[] = {0, 4, 8, 13, 24, 40, 64, 120, 200, 480};
        while (true) {
            const Bytes body = makeBody(kSizes[nextRandom(seed) % 10], seed);
            if (out.length() + body.size() + 5 > kStreamSize) break;
            appendFrame(out, static_cast<std::int16_t>(4098 + nextRandom(seed) % 64), body, 0);
            ++st.frames;
        }
        st.bytes = out.release();
        return st;
    }();
    return s;
}

// Frames whose bodies are zlib streams of records of 0.5 to 4 KiB.
const Stream& compressedStream() {
    static const Stream s = [] {
        Stream st;
        ByteArray out;
        std::uint32_t seed = 11;
        while (true) {
            const Bytes body = makeBody(512 + nextRandom(seed) % 3584, seed);
            Bytes packed = platform::Zlib::deflate(body);
            if (out.length() + packed.size() + 5 > kStreamSize) break;
            appendFrame(out, static_cast<std::int16_t>(4098 + nextRandom(seed) % 64), packed, 1);
            st.inflatedSizes.push_back(body.size());
            st.inflatedBytes += body.size();
            st.packedBodies.push_back(std::move(packed));
            ++st.frames;
        }
        st.bytes = out.release();
        return st;
    }();
    return s;
}

// The frame reader: splits everything available into frames and hands each
// body to the handler of its command id.
class FrameReader {
public:
    using Handler = std::function<void(ByteArray&)>;
    void on(int id, Handler h) { handlers_[id] = std::move(h); }

    std::size_t read(ByteArray& input) {
        std::size_t frames = 0;
        while (input.bytesAvailable() > 0) {
            if (waitingForHeader_) {
                if (input.bytesAvailable() < 5) break;
                cmd_ = input.readShort();
                const int total = input.readShort();
                compress_ = input.readByte();
                bodyLength_ = total > 5 ? static_cast<std::size_t>(total - 5) : 0;
                if (bodyLength_ == 0) {
                    dispatch(nullptr);
                    ++frames;
                    continue;
                }
                waitingForHeader_ = false;
            }
            if (input.bytesAvailable() < bodyLength_) break;
            ByteArray body;  // a new buffer per frame, as listeners may keep it
            input.readBytes(body, 0, bodyLength_);
            if (compress_ == 1) body.uncompress(kInflateCap);
            waitingForHeader_ = true;
            dispatch(&body);
            ++frames;
        }
        return frames;
    }

private:
    void dispatch(ByteArray* body) {
        const auto it = handlers_.find(cmd_);
        if (it == handlers_.end()) return;
        ByteArray empty;
        it->second(body != nullptr ? *body : empty);
    }

    std::unordered_map<int, Handler> handlers_;
    bool waitingForHeader_ = true;
    int cmd_ = 0;
    int compress_ = 0;
    std::size_t bodyLength_ = 0;
};

void installHandlers(FrameReader& reader, std::int64_t& sink) {
    for (int id = 4098; id < 4098 + 64; ++id) {
        reader.on(id, [&sink](ByteArray& body) {
            // A handler reads the first field, as message classes do.
            if (body.bytesAvailable() >= 4) sink += body.readInt();
            sink += static_cast<std::int64_t>(body.length());
        });
    }
}

void runFrames(benchmark::State& state, const Stream& stream, std::size_t payloadBytes) {
    FrameReader reader;
    std::int64_t sink = 0;
    installHandlers(reader, sink);
    ByteArray input;
    input.reserve(stream.bytes.size());
    for (auto _ : state) {
        // The receive buffer holds the whole arrival; the reader splits it.
        input.clear();
        input.writeBytes(stream.bytes);
        input.setPosition(0);
        const std::size_t frames = reader.read(input);
        if (frames != stream.frames) state.SkipWithError("frame count mismatch");
        benchmark::DoNotOptimize(sink);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * payloadBytes));
    state.counters["frames"] = static_cast<double>(stream.frames);
}

void BM_Frames_uncompressed(benchmark::State& state) {
    const Stream& s = uncompressedStream();
    runFrames(state, s, s.bytes.size());
}

void BM_Floor_memcpy(benchmark::State& state) {
    const Stream& s = uncompressedStream();
    Bytes dest(s.bytes.size());
    for (auto _ : state) {
        std::memcpy(dest.data(), s.bytes.data(), s.bytes.size());
        benchmark::DoNotOptimize(dest.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * s.bytes.size()));
}

void BM_Frames_compressed(benchmark::State& state) {
    const Stream& s = compressedStream();
    runFrames(state, s, s.bytes.size());
}

void BM_Floor_inflate(benchmark::State& state) {
    const Stream& s = compressedStream();
    Bytes out(kInflateCap);
    for (auto _ : state) {
        for (std::size_t i = 0; i < s.packedBodies.size(); ++i) {
            uLongf size = static_cast<uLongf>(out.size());
            const Bytes& in = s.packedBodies[i];
            if (uncompress(out.data(), &size, in.data(), static_cast<uLong>(in.size())) != Z_OK ||
                size != s.inflatedSizes[i])
                state.SkipWithError("inflate failed");
            benchmark::DoNotOptimize(out.data());
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * s.bytes.size()));
    state.counters["frames"] = static_cast<double>(s.frames);
}

BENCHMARK(BM_Frames_uncompressed);
BENCHMARK(BM_Floor_memcpy);
BENCHMARK(BM_Frames_compressed);
BENCHMARK(BM_Floor_inflate);

// Prints the ratios of each benchmark to its floor after the usual table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // With --benchmark_repetitions the median is used, else the one run.
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            const double seconds = r.GetAdjustedRealTime() * timeUnitScale(r.time_unit) / 1e9;
            const std::string& name = r.run_name.function_name;
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
                medians_[name] = seconds;
            } else if (r.run_type == Run::RT_Iteration) {
                seconds_[name] = seconds;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        auto get = [this](const char* n) {
            if (medians_.count(n) != 0) return medians_[n];
            return seconds_.count(n) != 0 ? seconds_[n] : 0.0;
        };
        const double plain = get("BM_Frames_uncompressed");
        const double copy = get("BM_Floor_memcpy");
        const double packed = get("BM_Frames_compressed");
        const double inflate = get("BM_Floor_inflate");
        if (plain > 0) {
            const double mbps = static_cast<double>(uncompressedStream().bytes.size()) / plain / 1e6;
            std::printf("uncompressed frames: %.0f MB/s (target >= 500)%s", mbps, mbps >= 500 ? "  ok" : "  MISSED");
            if (copy > 0) std::printf(", %.1fx the memcpy floor", plain / copy);
            std::printf("\n");
        }
        if (packed > 0 && inflate > 0) {
            const double ratio = packed / inflate;
            std::printf("compressed frames: %.2fx the inflate floor (target <= 1.5)%s\n", ratio,
                        ratio <= 1.5 ? "  ok" : "  MISSED");
        }
    }

private:
    // GetAdjustedRealTime is in the run's time unit; convert to nanoseconds.
    static double timeUnitScale(benchmark::TimeUnit unit) {
        switch (unit) {
        case benchmark::kSecond: return 1e9;
        case benchmark::kMillisecond: return 1e6;
        case benchmark::kMicrosecond: return 1e3;
        default: return 1.0;
        }
    }
    std::map<std::string, double> seconds_;
    std::map<std::string, double> medians_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
