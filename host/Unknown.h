// The host's object model: IPMUnknown, the base of every host interface, and
// CPMUnknown, the template base of an implementation that an owning host object
// answers for. Query answers an interface holding a reference for its receiver,
// or null. Whatever the owner raises passes through unchanged.
#pragma once

#include <cstdint>

// Answered by every object itself: the object's own IPMUnknown.
inline constexpr std::uint32_t UnknownInterfaceID = 306;

class IPMUnknown {
public:
    virtual IPMUnknown* Query(std::uint32_t interfaceID) = 0;
    virtual void AddReference() = 0;
    virtual void Release() = 0;

protected:
    // Host objects are destroyed by their factories, never through this interface.
    ~IPMUnknown() = default;
};

// Keeps the owner without taking a reference to it and forwards the three
// IPMUnknown operations to it; without an owner Query answers null and the
// other two do nothing.
template <class Interface> class CPMUnknown : public Interface {
public:
    explicit CPMUnknown(IPMUnknown* owner) noexcept : Owner(owner) {}

    IPMUnknown* Query(std::uint32_t interfaceID) override
    {
        if (Owner == nullptr) {
            return nullptr;
        }
        if (interfaceID == UnknownInterfaceID) {
            Owner->AddReference();
            return Owner;
        }
        return Owner->Query(interfaceID);
    }

    void AddReference() override
    {
        if (Owner != nullptr) {
            Owner->AddReference();
        }
    }

    void Release() override
    {
        if (Owner != nullptr) {
            Owner->Release();
        }
    }

protected:
    ~CPMUnknown() = default;

    IPMUnknown* const Owner; // the owning host object, not referenced; may be null
};
