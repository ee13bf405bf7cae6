// Google Benchmark's console output, unchanged, with each benchmark's time per
// iteration kept for the summary: the fastest of its repetitions, in seconds of
// real time. Noise on a shared machine only ever adds time, so the fastest
// repetition is the steadiest estimate of what the code itself costs.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

class RecordingReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;

    // The benchmark's seconds per iteration; none when it did not run or failed.
    std::optional<double> Seconds(const std::string& name) const;
    // The names of the benchmarks that ran, in name order.
    std::vector<std::string> Names() const;

private:
    struct Times {
        std::optional<double> fastest;
        bool failed = false;
    };
    std::map<std::string, Times> times;
};
