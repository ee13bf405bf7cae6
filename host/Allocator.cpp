#include "host/Allocator.h"

#include "host/Bookkeeping.h"

#include <cstddef>
#include <cstdlib>
#include <new>

namespace D2Uzavuv {
namespace {

// Each block starts with its size, so that the live byte count can be kept.
constexpr std::size_t HeaderSize = alignof(std::max_align_t);

} // namespace

void* RTLCompatibleNewDelegate(unsigned long size)
{
    standin::PassFaultPoint(standin::FaultPoint::Allocation);
    auto* block = static_cast<unsigned char*>(std::malloc(HeaderSize + size));
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    *reinterpret_cast<unsigned long*>(block) = size;
    standin::CountAllocation(1, static_cast<std::int64_t>(size));
    return block + HeaderSize;
}

void RTLCompatibleDeleteDelegate(void* memory) noexcept
{
    if (memory == nullptr) {
        return;
    }
    unsigned char* block = static_cast<unsigned char*>(memory) - HeaderSize;
    standin::CountAllocation(-1, -static_cast<std::int64_t>(*reinterpret_cast<unsigned long*>(block)));
    std::free(block);
}

} // namespace D2Uzavuv
