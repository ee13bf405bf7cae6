// The host's implementation registry and the execution-context session that
// answers it. A plug-in registers each implementation it offers as a set of
// factory callbacks; the host then creates, sizes and destroys the objects.
// GetExecutionContextSession and every registry call may raise.
#pragma once

#include "host/Unknown.h"

#include <cstddef>
#include <cstdint>

inline constexpr std::uint32_t ImplementationRegistryInterfaceID = 260;

using CreateCallback = IPMUnknown* (*)(IPMUnknown* owner);
using DestroyCallback = void (*)(IPMUnknown* object) noexcept;
using SizeOfCallback = std::size_t (*)();
using ExtraCallback = void (*)();

class IImplementationRegistry : public IPMUnknown {
public:
    // The answer says whether the registry took the factory; callers need not read it.
    virtual bool RegisterFactory(std::uint32_t plugInID, std::uint32_t implementationID, CreateCallback create,
                                 DestroyCallback destroy, SizeOfCallback sizeOf, ExtraCallback extra1,
                                 ExtraCallback extra2, ExtraCallback extra3) = 0;

protected:
    ~IImplementationRegistry() = default;
};

// The current session, or null; the caller does not own it.
IPMUnknown* GetExecutionContextSession();
