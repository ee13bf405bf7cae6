// Controls of the stand-in host framework that the real host does not have:
// fault injection at each kind of host call, counts of what is alive, and
// counts of calls that break the host's contract. Tests use them to make any
// host call raise, to prove that nothing leaks and that the plug-in calls the
// framework only as the host allows.
// All counters are atomic, so the controls may be read from any thread; arming
// a fault while other threads call the framework is the caller's race.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace standin {

// The host calls that can be made to fail.
enum class FaultPoint : unsigned {
    Allocation,     // D2Uzavuv::RTLCompatibleNewDelegate
    StringBuild,    // the two WideString constructors from text
    StringCopy,     // the WideString copy constructor
    FileAllocation, // morwick::afl::AFile::operator new
    FileBuild,      // QuarvelFile's default constructor
    FileCopy,       // QuarvelFile's copy constructor
    ResourceAccess, // MBaseResourceAccess's constructor and GetResourceFile
    Session,        // GetExecutionContextSession and the session's Query
    Registration,   // IImplementationRegistry::RegisterFactory
};
inline constexpr unsigned FaultPointCount = 9;

// What an armed fault point raises.
class InjectedFault : public std::runtime_error {
public:
    explicit InjectedFault(FaultPoint point);
    const FaultPoint Point;
};

// Makes the nth call from now (1 = the next one) at point raise InjectedFault,
// once. Arming again replaces the earlier arming of that point.
void ArmFault(FaultPoint point, std::uint64_t nth) noexcept;
void DisarmFaults() noexcept;
// Calls made at point since the process started.
std::uint64_t Calls(FaultPoint point) noexcept;

// What the framework has handed out and not yet taken back.
struct LiveCounts {
    std::int64_t Allocations;     // blocks from RTLCompatibleNewDelegate
    std::int64_t AllocatedBytes;  // their requested sizes
    std::int64_t Strings;         // WideString objects
    std::int64_t StringBytes;     // the text storage of those strings
    std::int64_t Files;           // QuarvelFile objects
    std::int64_t FileAllocations; // blocks from AFile::operator new

    bool operator==(const LiveCounts&) const = default;
};
LiveCounts Live() noexcept;

// Calls that the host leaves undefined. The stand-in counts each one, goes on
// as if the call had been right where it can, and never raises for it.
struct ContractBreaks {
    std::int64_t WideStringCounts;  // WideString(const wchar_t*, int) with a count other than 0x7FFFFFFF
    std::int64_t AsciiStringCounts; // WideString(const char*, int) with a count other than -1
    std::int64_t NullReleases;      // RTLCompatibleDeleteDelegate(nullptr)
    std::int64_t ForeignReleases;   // RTLCompatibleDeleteDelegate of memory it did not give, or gave back already

    bool operator==(const ContractBreaks&) const = default;
};
// The breaks since the last call (or since the process started); counting
// starts again from none.
ContractBreaks TakeContractBreaks() noexcept;
// The breaks in words, one kind after another; empty when there are none.
std::string Describe(const ContractBreaks& breaks);

} // namespace standin
