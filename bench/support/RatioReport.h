#pragma once
// A benchmark program that measures runs against their floors in the same
// process: the console report, then one line for each with the ratio and its
// target,
//   chat/append against one row: 1.42x (target at most 2x)
// `runAgainstFloor` is the program's main.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {

struct RatioLine {
    std::string measured;  // the benchmark's name ("chat/append")
    std::string floor;     // its floor's name ("chat/oneRow")
    std::string caption;   // the line's words ("chat/append against one row")
    std::string target;    // the target as printed ("2x")
    // When set, the runs' counter of this name (a median CPU time, say)
    // instead of their adjusted real times.
    std::string counter = {};
};

class RatioReport : public benchmark::ConsoleReporter {
public:
    explicit RatioReport(RatioLine line) : lines_{std::move(line)} {}
    explicit RatioReport(std::vector<RatioLine> lines) : lines_(std::move(lines)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            times_[r.benchmark_name()] = r.GetAdjustedRealTime();
            for (const auto& [name, value] : r.counters) counters_[r.benchmark_name() + "\n" + name] = value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const auto& line : lines_) {
            const auto& values = line.counter.empty() ? times_ : counters_;
            const std::string suffix = line.counter.empty() ? std::string() : "\n" + line.counter;
            const auto measured = values.find(line.measured + suffix), floor = values.find(line.floor + suffix);
            if (measured == values.end() || floor == values.end() || floor->second <= 0) continue;
            std::printf("%s: %.2fx (target at most %s)\n", line.caption.c_str(), measured->second / floor->second,
                        line.target.c_str());
        }
    }

private:
    std::vector<RatioLine> lines_;
    std::map<std::string, double> times_, counters_;
};

inline int runAgainstFloor(int argc, char** argv, std::vector<RatioLine> lines) {
    benchmark::Initialize(&argc, argv);
    RatioReport report(std::move(lines));
    benchmark::RunSpecifiedBenchmarks(&report);
    benchmark::Shutdown();
    return 0;
}

inline int runAgainstFloor(int argc, char** argv, RatioLine line) {
    return runAgainstFloor(argc, argv, std::vector<RatioLine>{std::move(line)});
}

}  // namespace bench
