#include "host/Bookkeeping.h"

#include <array>
#include <atomic>
#include <string>
#include <utility>

namespace standin {
namespace {

// Gives InjectedFault its message; the final return covers a value outside the enumerators.
const char* NameOf(FaultPoint point) noexcept
{
    switch (point) {
    case FaultPoint::Allocation: return "injected fault: allocation";
    case FaultPoint::StringBuild: return "injected fault: string construction";
    case FaultPoint::StringCopy: return "injected fault: string copy";
    case FaultPoint::FileAllocation: return "injected fault: file allocation";
    case FaultPoint::FileBuild: return "injected fault: file construction";
    case FaultPoint::FileCopy: return "injected fault: file copy";
    case FaultPoint::ResourceAccess: return "injected fault: resource access";
    case FaultPoint::Session: return "injected fault: session";
    case FaultPoint::Registration: return "injected fault: registration";
    }
    return "injected fault";
}

struct PointState {
    std::atomic<std::uint64_t> calls{0};
    std::atomic<std::uint64_t> failAt{0}; // the call number that raises; 0 when disarmed
};

// Indexed by the FaultPoint's value, so the enumerators must stay numbered 0 to FaultPointCount -
// 1.
std::array<PointState, FaultPointCount> points;

std::atomic<std::int64_t> liveAllocations{0};
std::atomic<std::int64_t> liveAllocatedBytes{0};
std::atomic<std::int64_t> liveStrings{0};
std::atomic<std::int64_t> liveStringBytes{0};
std::atomic<std::int64_t> liveFiles{0};
std::atomic<std::int64_t> liveFileAllocations{0};

std::array<std::atomic<std::int64_t>, static_cast<unsigned>(ContractBreak::KindCount)> contractBreaks{};

PointState& StateOf(FaultPoint point) noexcept
{
    return points[static_cast<unsigned>(point)];
}

} // namespace

InjectedFault::InjectedFault(FaultPoint point) : std::runtime_error(NameOf(point)), Point(point) {}

void ArmFault(FaultPoint point, std::uint64_t nth) noexcept
{
    PointState& state = StateOf(point);
    // With 5 calls made so far, nth 1 stores 6, so the next call raises; nth 0 stores a number
    // that no later call reaches, and stores 0, which is disarmed, when no call has been made yet.
    state.failAt.store(state.calls.load() + nth);
}

void DisarmFaults() noexcept
{
    for (PointState& state : points) {
        state.failAt.store(0);
    }
}

std::uint64_t Calls(FaultPoint point) noexcept
{
    return StateOf(point).calls.load();
}

void PassFaultPoint(FaultPoint point)
{
    PointState& state = StateOf(point);
    // The call is counted before the check, so a call that raises still counts.
    const std::uint64_t call = state.calls.fetch_add(1, std::memory_order_relaxed) + 1;
    std::uint64_t armed = state.failAt.load(std::memory_order_relaxed);
    // The compare-exchange disarms the point as it fires, so only one call raises even when
    // threads reach the same number together.
    if (armed == call && state.failAt.compare_exchange_strong(armed, 0)) {
        throw InjectedFault(point);
    }
}

LiveCounts Live() noexcept
{
    return {liveAllocations.load(), liveAllocatedBytes.load(), liveStrings.load(),
            liveStringBytes.load(), liveFiles.load(),          liveFileAllocations.load()};
}

void CountAllocation(std::int64_t allocations, std::int64_t bytes) noexcept
{
    liveAllocations.fetch_add(allocations, std::memory_order_relaxed);
    liveAllocatedBytes.fetch_add(bytes, std::memory_order_relaxed);
}

void CountString(std::int64_t strings, std::int64_t bytes) noexcept
{
    liveStrings.fetch_add(strings, std::memory_order_relaxed);
    liveStringBytes.fetch_add(bytes, std::memory_order_relaxed);
}

void CountFile(std::int64_t files) noexcept
{
    liveFiles.fetch_add(files, std::memory_order_relaxed);
}

void CountFileAllocation(std::int64_t allocations) noexcept
{
    liveFileAllocations.fetch_add(allocations, std::memory_order_relaxed);
}

void CountContractBreak(ContractBreak kind) noexcept
{
    contractBreaks[static_cast<unsigned>(kind)].fetch_add(1, std::memory_order_relaxed);
}

ContractBreaks TakeContractBreaks() noexcept
{
    // exchange reads and zeroes each tally in one step, so a break counted meanwhile lands in this
    // report or the next one.
    const auto take = [](ContractBreak kind) { return contractBreaks[static_cast<unsigned>(kind)].exchange(0); };
    return {take(ContractBreak::WideStringCount), take(ContractBreak::AsciiStringCount),
            take(ContractBreak::NullRelease), take(ContractBreak::ForeignRelease)};
}

std::string Describe(const ContractBreaks& breaks)
{
    const std::pair<std::int64_t, const char*> kinds[] = {
        {breaks.WideStringCounts, "WideString(const wchar_t*, int) with a count other than 0x7FFFFFFF"},
        {breaks.AsciiStringCounts, "WideString(const char*, int) with a count other than -1"},
        {breaks.NullReleases, "RTLCompatibleDeleteDelegate of null"},
        {breaks.ForeignReleases, "RTLCompatibleDeleteDelegate of memory it did not give or had taken back"},
    };
    std::string text;
    // Kinds with no calls are skipped and the rest joined by "; ": two null releases alone give "2
    // calls of RTLCompatibleDeleteDelegate of null".
    for (const auto& [calls, kind] : kinds) {
        if (calls == 0) {
            continue;
        }
        if (!text.empty()) {
            text += "; ";
        }
        text += std::to_string(calls) + (calls == 1 ? " call of " : " calls of ") + kind;
    }
    return text;
}

} // namespace standin
