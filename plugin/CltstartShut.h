// The plug-in's startup and shutdown service: both operations do nothing.
// Objects are made and freed only by the factory callbacks below, on the
// host's allocator; the IPMUnknown operations are the owner's (CPMUnknown).
#pragma once

#include "host/Interfaces.h"
#include "host/Registry.h"

class CltstartShut final : public CPMUnknown<IStartupShutdownService> {
public:
    explicit CltstartShut(IPMUnknown* owner) noexcept : CPMUnknown(owner) {}
    virtual ~CltstartShut() = default;
    CltstartShut(const CltstartShut&) = delete;
    CltstartShut& operator=(const CltstartShut&) = delete;

    void Startup() override {}
    void Shutdown() override {}
};

// A new service owned by the caller; raises what the allocator raises.
IPMUnknown* CreateCltstartShut(IPMUnknown* owner);
// Frees a service made by CreateCltstartShut; null does nothing.
void DestroyCltstartShut(IPMUnknown* object) noexcept;
std::size_t SizeOfCltstartShut();
