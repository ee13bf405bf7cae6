// Keeps the real time per iteration of every run as it is reported.
#include "RecordingReporter.h"

#include <algorithm>

namespace {

// GetAdjustedRealTime is in the run's own time unit, and dividing by that unit's multiplier gives
// seconds; for example, 250 in microseconds becomes 0.00025.
double SecondsPerIteration(const benchmark::BenchmarkReporter::Run& run)
{
    return run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
}

} // namespace

void RecordingReporter::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        // operator[] makes an entry on first sight, so a benchmark that only failed still appears
        // in Names, with failed set.
        Times& kept = times[run.run_name.function_name];
        if (run.error_occurred) {
            kept.failed = true;
        } else if (run.run_type == Run::RT_Iteration) {
            const double seconds = SecondsPerIteration(run);
            kept.fastest = std::min(kept.fastest.value_or(seconds), seconds);
        }
    }
    ConsoleReporter::ReportRuns(runs);
}

std::optional<double> RecordingReporter::Seconds(const std::string& name) const
{
    const auto found = times.find(name);
    // A failure in any repetition withholds the figure, even when other repetitions succeeded.
    if (found == times.end() || found->second.failed) {
        return std::nullopt;
    }
    return found->second.fastest;
}

std::vector<std::string> RecordingReporter::Names() const
{
    std::vector<std::string> names;
    for (const auto& [name, kept] : times) {
        names.push_back(name);
    }
    return names;
}
