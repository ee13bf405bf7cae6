// The plug-in's startup and shutdown service: both operations do nothing.
// Objects live on the host's allocator: the class's own operator new and
// operator delete go to it, so that DestroyCltstartShut and a delete through
// the virtual destructor both give the block back where it came from. Only the
// allocation may raise. The IPMUnknown operations are the owner's (CPMUnknown).
#pragma once

#include "host/Interfaces.h"
#include "host/Registry.h"

#include <cstddef>

class CltstartShut final : public CPMUnknown<IStartupShutdownService> {
public:
    explicit CltstartShut(IPMUnknown* owner) noexcept : CPMUnknown(owner) {}
    virtual ~CltstartShut() = default;
    CltstartShut(const CltstartShut&) = delete;
    CltstartShut& operator=(const CltstartShut&) = delete;

    static void* operator new(std::size_t size);
    static void operator delete(void* block) noexcept;

    void Startup() override {}
    void Shutdown() override {}
};

// A new service owned by the caller; raises what the allocator raises.
IPMUnknown* CreateCltstartShut(IPMUnknown* owner);
// Deletes a service made by CreateCltstartShut; null does nothing.
void DestroyCltstartShut(IPMUnknown* object) noexcept;
std::size_t SizeOfCltstartShut();
