#pragma once
// A benchmark program that measures one run against its floor in the same
// process: the console report, then one line with the ratio and its target,
//   chat/append against one row: 1.42x (target at most 2x)
// `runAgainstFloor` is the program's main.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace bench {

struct RatioLine {
    std::string measured;  // the benchmark's name ("chat/append")
    std::string floor;     // its floor's name ("chat/oneRow")
    std::string caption;   // the line's words ("chat/append against one row")
    std::string target;    // the target as printed ("2x")
};

class RatioReport : public benchmark::ConsoleReporter {
public:
    explicit RatioReport(RatioLine line) : line_(std::move(line)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.benchmark_name() == line_.measured) measured_ = r.GetAdjustedRealTime();
            if (r.benchmark_name() == line_.floor) floor_ = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        if (floor_ > 0)
            std::printf("%s: %.2fx (target at most %s)\n", line_.caption.c_str(), measured_ / floor_,
                        line_.target.c_str());
    }

private:
    RatioLine line_;
    double measured_ = 0, floor_ = 0;
};

inline int runAgainstFloor(int argc, char** argv, RatioLine line) {
    benchmark::Initialize(&argc, argv);
    RatioReport report(std::move(line));
    benchmark::RunSpecifiedBenchmarks(&report);
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
