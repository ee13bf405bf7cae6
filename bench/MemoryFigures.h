// The live memory of one Rubydata as the host framework counts it, beside its
// floor: the table's slots and the text of its strings, nothing else.
#pragma once

#include <cstdint>

struct MemoryFigures {
    // Growth of the allocator's live bytes plus the strings' live text bytes
    // while CreateRubydata runs, the object then destroyed.
    std::int64_t ObjectBytes;
    // ReadingStringCount * sizeof(WideString), plus (length + 1) * 4 for each
    // literal of the table.
    std::int64_t FloorBytes;
};

MemoryFigures MeasureMemory();
