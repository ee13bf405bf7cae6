// A host object that owns implementations, as the host hands one to a
// factory's Create. It counts the references taken and given back and keeps
// the identifiers it was asked for, so tests can see what an implementation
// forwarded. Not thread-safe.
#pragma once

#include "host/Unknown.h"

#include <vector>

namespace standin {

class HostObject final : public IPMUnknown {
public:
    HostObject() noexcept = default;
    ~HostObject() = default;
    HostObject(const HostObject&) = delete;
    HostObject& operator=(const HostObject&) = delete;

    // Answers itself for UnknownInterfaceID, Answer for anything else.
    IPMUnknown* Query(std::uint32_t interfaceID) override;
    void AddReference() override { ++references; }
    void Release() override { --references; }

    int References() const noexcept { return references; }
    const std::vector<std::uint32_t>& Queries() const noexcept { return queries; }

    IPMUnknown* Answer = nullptr; // what Query answers for other identifiers

private:
    int references = 0;
    std::vector<std::uint32_t> queries;
};

} // namespace standin
