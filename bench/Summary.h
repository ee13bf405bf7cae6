// The summary that readings-bench prints after the benchmarks: a few lines of
// detail, then exactly these five, last:
//   ratio construction/floor R
//   ratio accessor/copy R
//   ratio load/empty-library R
//   ratio memory/floor R
//   library bytes N
// Ratios have two decimals; a figure that could not be measured reads n/a.
#pragma once

#include "MemoryFigures.h"
#include "RecordingReporter.h"

#include <cstdint>

void PrintSummary(const RecordingReporter& times, const MemoryFigures& memory, std::int64_t strippedLibraryBytes);
