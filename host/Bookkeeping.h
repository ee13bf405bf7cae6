// The framework's own side of the stand-in controls: each host call passes its
// fault point, each class counts what it hands out and takes back, and what a
// caller does against the host's contract is counted as a break.
#pragma once

#include "host/StandIn.h"

namespace standin {

// Counts the framework call at point; raises InjectedFault when it is the armed one.
void PassFaultPoint(FaultPoint point);

void CountAllocation(std::int64_t allocations, std::int64_t bytes) noexcept;
void CountString(std::int64_t strings, std::int64_t bytes) noexcept;
void CountFile(std::int64_t files) noexcept;
void CountFileAllocation(std::int64_t allocations) noexcept;

// The kinds of ContractBreaks, in the order of its fields, then their number.
enum class ContractBreak : unsigned { WideStringCount, AsciiStringCount, NullRelease, ForeignRelease, KindCount };
static_assert(sizeof(ContractBreaks) == static_cast<unsigned>(ContractBreak::KindCount) * sizeof(std::int64_t),
              "one field of ContractBreaks per kind");
void CountContractBreak(ContractBreak kind) noexcept;

} // namespace standin
