// Measures the memory figures of MemoryFigures.h. The floor's string lengths
// come from the table's literals, not from the object being measured.
#include "MemoryFigures.h"

#include "TableRows.h"

#include "host/StandIn.h"

#include <cstring>
#include <cwchar>

namespace {

// The bytes of a text of length characters plus its terminator; with a 4-byte wchar_t, a length of
// 3 gives 16.
std::int64_t TextBytes(std::size_t length)
{
    return static_cast<std::int64_t>((length + 1) * sizeof(wchar_t));
}

std::int64_t FloorBytes()
{
    // Starts with one WideString slot per table string and adds each literal's text. ASCII
    // literals are counted at wide width because they are held as WideStrings.
    std::int64_t bytes = static_cast<std::int64_t>(ReadingStringCount * sizeof(WideString));
    for (const LoaderBlock rows : TableRows()) {
        for (const ReadingRowText& row : rows) {
            for (const wchar_t* literal : row.Wide) {
                bytes += TextBytes(std::wcslen(literal));
            }
            for (const char* literal : row.Ascii) {
                bytes += TextBytes(std::strlen(literal));
            }
        }
    }
    return bytes;
}

} // namespace

MemoryFigures MeasureMemory()
{
    // The counts are read just before and just after CreateRubydata, and the object is destroyed
    // only after the second read, so its growth is measured while it is whole.
    const standin::LiveCounts before = standin::Live();
    IPMUnknown* const object = CreateRubydata(nullptr);
    const standin::LiveCounts built = standin::Live();
    DestroyRubydata(object);
    const std::int64_t objectBytes =
        (built.AllocatedBytes - before.AllocatedBytes) + (built.StringBytes - before.StringBytes);
    return {objectBytes, FloorBytes()};
}
