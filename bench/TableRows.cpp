// Records the row tables that the loader blocks pass to AppendRows. The linker
// sends every call of AppendRows to WrappedAppendRows (--wrap in
// CMakeLists.txt), which notes the rows while a recording is on and always
// goes on to the real AppendRows, so the plug-in's behaviour is unchanged.
#include "TableRows.h"

#include <cstdio>
#include <cstdlib>

void WrappedAppendRows(ReadingList& list, BlockRows rows) __asm__(READINGS_WRAPPED_APPEND_ROWS);
void RealAppendRows(ReadingList& list, BlockRows rows) __asm__(READINGS_REAL_APPEND_ROWS);

namespace {

std::vector<BlockRows>* recording = nullptr;

std::vector<BlockRows> Record()
{
    std::vector<BlockRows> blocks;
    recording = &blocks;
    DestroyRubydata(CreateRubydata(nullptr));
    recording = nullptr;
    return blocks;
}

} // namespace

void WrappedAppendRows(ReadingList& list, BlockRows rows)
{
    if (recording != nullptr) {
        recording->push_back(rows);
    }
    RealAppendRows(list, rows);
}

const std::vector<BlockRows>& TableRows()
{
    static const std::vector<BlockRows> blocks = [] {
        std::vector<BlockRows> recorded = Record();
        std::size_t rows = 0;
        for (const BlockRows block : recorded) {
            rows += block.size();
        }
        if (rows != ReadingRowCount) {
            std::fprintf(stderr, "readings-bench: recorded %zu rows of the table instead of %u; is AppendRows wrapped?\n",
                         rows, ReadingRowCount);
            std::exit(2);
        }
        return recorded;
    }();
    return blocks;
}
