// Sets each figure beside its floor, names the figures over their targets and
// prints the summary described in Summary.h.
#include "Summary.h"

#include "BenchmarkNames.h"

#include <cstdio>
#include <optional>
#include <string>

namespace {

// The targets: a figure above its target is named before the ratios.
constexpr double ConstructionTarget = 1.10;
constexpr double AccessorTarget = 1.20;
constexpr double MemoryTarget = 1.20;
// The library is compared in bytes against this limit, not as a ratio to a floor.
constexpr std::int64_t LibraryBytesTarget = 1'500'000;

// Answers none when either side is missing or the floor is zero or negative, so there is never a
// division by zero; for example, 3.3 over 3.0 gives 1.10.
std::optional<double> Ratio(std::optional<double> figure, std::optional<double> floor)
{
    if (!figure || !floor || *floor <= 0) {
        return std::nullopt;
    }
    return *figure / *floor;
}

std::string Text(std::optional<double> ratio)
{
    if (!ratio) {
        return "n/a";
    }
    char text[32];
    // Rounds to two decimals; for example, 1.104 prints as 1.10.
    std::snprintf(text, sizeof text, "%.2f", *ratio);
    return text;
}

struct AccessorFigures {
    std::optional<double> accessors; // seconds for all six accessors over every code point
    std::optional<double> copies;    // seconds for the copies of the same strings
};

// Prints each accessor's ratio and answers the sums; none when any pair is missing.
AccessorFigures AccessorsAgainstCopies(const RecordingReporter& times)
{
    const std::string prefix = AccessorPrefix;
    double accessors = 0;
    double copies = 0;
    int pairs = 0;
    bool whole = true;
    // Names arrive in name order, so the per-accessor lines print alphabetically, and each copy is
    // looked up by the same suffix.
    for (const std::string& name : times.Names()) {
        // rfind with position 0 matches only at the start, so this skips every name that does not
        // begin with the prefix.
        if (name.rfind(prefix, 0) != 0) {
            continue;
        }
        const std::string accessor = name.substr(prefix.size());
        const std::optional<double> asked = times.Seconds(name);
        const std::optional<double> copied = times.Seconds(CopyPrefix + accessor);
        // The line is printed even when a side is missing, and then it reads n/a.
        std::printf("accessor %s/copy %s\n", accessor.c_str(), Text(Ratio(asked, copied)).c_str());
        if (!asked || !copied) {
            whole = false;
            continue;
        }
        accessors += *asked;
        copies += *copied;
        ++pairs;
    }
    // Sums are answered only when every accessor name had both times and exactly six pairs were
    // found; with five pairs, the overall accessor ratio reads n/a. The ratio of the sums weights
    // each accessor by its time.
    if (!whole || pairs != 6) {
        return {};
    }
    return {accessors, copies};
}

void NoteIfOver(const char* figure, std::optional<double> ratio, double target)
{
    // A missing ratio is never noted, and a ratio equal to its target is not over it.
    if (ratio && *ratio > target) {
        std::printf("over target: %s %.2f > %.2f\n", figure, *ratio, target);
    }
}

} // namespace

void PrintSummary(const RecordingReporter& times, const MemoryFigures& memory, std::int64_t strippedLibraryBytes)
{
    std::printf("\n");
    // The per-accessor lines print here, first, so the five summary lines still come last.
    const AccessorFigures accessor = AccessorsAgainstCopies(times);
    std::printf("memory of one Rubydata %lld bytes, floor %lld bytes\n", static_cast<long long>(memory.ObjectBytes),
                static_cast<long long>(memory.FloorBytes));

    const std::optional<double> construction =
        Ratio(times.Seconds(ConstructionName), times.Seconds(ConstructionFloorName));
    const std::optional<double> accessors = Ratio(accessor.accessors, accessor.copies);
    const std::optional<double> load = Ratio(times.Seconds(LoadName), times.Seconds(LoadFloorName));
    // A floor of zero makes the memory ratio n/a through Ratio.
    const std::optional<double> bytes =
        Ratio(static_cast<double>(memory.ObjectBytes), static_cast<double>(memory.FloorBytes));
    NoteIfOver("construction/floor", construction, ConstructionTarget);
    NoteIfOver("accessor/copy", accessors, AccessorTarget);
    NoteIfOver("memory/floor", bytes, MemoryTarget);
    // The -1 of a failed measurement is never over the target, so a failure shows only as n/a
    // below.
    if (strippedLibraryBytes > LibraryBytesTarget) {
        std::printf("over target: library bytes %lld > %lld\n", static_cast<long long>(strippedLibraryBytes),
                    static_cast<long long>(LibraryBytesTarget));
    }

    std::printf("ratio construction/floor %s\n", Text(construction).c_str());
    std::printf("ratio accessor/copy %s\n", Text(accessors).c_str());
    std::printf("ratio load/empty-library %s\n", Text(load).c_str());
    std::printf("ratio memory/floor %s\n", Text(bytes).c_str());
    if (strippedLibraryBytes < 0) {
        std::printf("library bytes n/a\n");
    } else {
        std::printf("library bytes %lld\n", static_cast<long long>(strippedLibraryBytes));
    }
}
