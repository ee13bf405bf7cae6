#include "host/Allocator.h"

#include "host/Bookkeeping.h"

#include <cstdlib>
#include <mutex>
#include <new>
#include <optional>
#include <unordered_map>

namespace D2Uzavuv {
namespace {

// The blocks handed out and not yet taken back, with their sizes: a release
// is checked against them, and the live byte count kept.
class LiveBlocks {
public:
    void Add(void* block, unsigned long size)
    {
        const std::lock_guard lock(mutex);
        sizes.emplace(block, size);
    }

    // The size of block, which is no longer live; nothing when it was not.
    std::optional<unsigned long> Remove(void* block) noexcept
    {
        const std::lock_guard lock(mutex);
        const auto found = sizes.find(block);
        if (found == sizes.end()) {
            return std::nullopt;
        }
        const unsigned long size = found->second;
        sizes.erase(found);
        return size;
    }

private:
    std::mutex mutex;
    std::unordered_map<void*, unsigned long> sizes;
};

LiveBlocks liveBlocks;

} // namespace

void* RTLCompatibleNewDelegate(unsigned long size)
{
    standin::PassFaultPoint(standin::FaultPoint::Allocation);
    // malloc may answer null for size 0; every block here is a distinct address.
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    try {
        liveBlocks.Add(block, size);
    } catch (...) {
        std::free(block);
        throw;
    }
    standin::CountAllocation(1, static_cast<std::int64_t>(size));
    return block;
}

void RTLCompatibleDeleteDelegate(void* block) noexcept
{
    if (block == nullptr) {
        standin::CountContractBreak(standin::ContractBreak::NullRelease);
        return;
    }
    const std::optional<unsigned long> size = liveBlocks.Remove(block);
    if (!size) {
        standin::CountContractBreak(standin::ContractBreak::ForeignRelease);
        return;
    }
    standin::CountAllocation(-1, -static_cast<std::int64_t>(*size));
    std::free(block);
}

} // namespace D2Uzavuv
