// readings-bench: measures memory and the stripped library, runs every
// benchmark beside its floor and prints the summary. Exits with 3 when
// anything broke the host's contract.
// The defaults below keep the run short and the ratios steady on a noisy
// machine: several repetitions of each benchmark, interleaved at random so
// that a figure and its floor see the same machine, and the fastest kept.
// Google Benchmark flags on the command line override them.
#include "LibrarySize.h"
#include "MemoryFigures.h"
#include "RecordingReporter.h"
#include "Summary.h"

#include "host/StandIn.h"

#include <benchmark/benchmark.h>

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    std::vector<std::string> flags = {argv[0], "--benchmark_repetitions=5",
                                      "--benchmark_enable_random_interleaving=true", "--benchmark_min_time=0.1"};
    flags.insert(flags.end(), argv + 1, argv + argc);
    std::vector<char*> arguments;
    for (std::string& flag : flags) {
        arguments.push_back(flag.data());
    }
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) {
        return 1;
    }

    const MemoryFigures memory = MeasureMemory();
    const std::int64_t libraryBytes =
        StrippedSize(READINGS_PLUGIN, READINGS_STRIP[0] != '\0' ? READINGS_STRIP : "strip");

    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    PrintSummary(reporter, memory, libraryBytes);

    // The benchmarks drive the plug-in and its floors through the host's
    // framework as the tests do, and are held to the same contract.
    const standin::ContractBreaks breaks = standin::TakeContractBreaks();
    if (breaks != standin::ContractBreaks{}) {
        std::cerr << "readings-bench: the host's contract was broken: " << standin::Describe(breaks) << '\n';
        return 3;
    }
    return 0;
}
