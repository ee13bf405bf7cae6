// The stand-in's execution-context session and implementation registry. The
// session answers the registry for ImplementationRegistryInterfaceID, or null
// when told to; the registry keeps every registration and both keep a log of
// the calls they get, so that a host program can find a factory and a test can
// see the exact calls.
// Not thread-safe: a session is used by one thread at a time.
#pragma once

#include "host/Registry.h"

#include <string>
#include <vector>

namespace standin {

// One RegisterFactory call as the registry received it.
struct Registration {
    std::uint32_t PlugInID;
    std::uint32_t ImplementationID;
    CreateCallback Create;
    DestroyCallback Destroy;
    SizeOfCallback SizeOf;
    ExtraCallback Extra1;
    ExtraCallback Extra2;
    ExtraCallback Extra3;
};

class RecordingRegistry final : public IImplementationRegistry {
public:
    explicit RecordingRegistry(std::vector<std::string>& callLog) noexcept : log(callLog) {}
    ~RecordingRegistry() = default;
    RecordingRegistry(const RecordingRegistry&) = delete;
    RecordingRegistry& operator=(const RecordingRegistry&) = delete;

    IPMUnknown* Query(std::uint32_t interfaceID) override;
    void AddReference() override;
    void Release() override;
    bool RegisterFactory(std::uint32_t plugInID, std::uint32_t implementationID, CreateCallback create,
                         DestroyCallback destroy, SizeOfCallback sizeOf, ExtraCallback extra1, ExtraCallback extra2,
                         ExtraCallback extra3) override;

    // The reference the session hands out with the registry; not logged, as it
    // is no call of the plug-in's.
    void HandOut() noexcept;

    const std::vector<Registration>& Registrations() const noexcept { return registrations; }
    // The latest registration of an implementation, or null.
    const Registration* Find(std::uint32_t implementationID) const noexcept;
    // References held by others than the session.
    int References() const noexcept { return references; }

private:
    std::vector<std::string>& log;
    std::vector<Registration> registrations;
    int references = 0;
};

class HostSession final : public IPMUnknown {
public:
    HostSession() noexcept : registry(log) {}
    ~HostSession() = default;
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    IPMUnknown* Query(std::uint32_t interfaceID) override;
    void AddReference() override;
    void Release() override;

    RecordingRegistry& Registry() noexcept { return registry; }
    // Whether Query answers the registry for its identifier; when not, it
    // answers null, as a session of a host without one would.
    bool AnswersRegistry = true;
    // Every call the session and its registry received, in order, as text
    // such as "Query 260" or "RegisterFactory 7 0x1e5d01".
    std::vector<std::string>& Log() noexcept { return log; }
    int References() const noexcept { return references; }

private:
    std::vector<std::string> log;
    RecordingRegistry registry;
    int references = 0;
};

// Makes session the one that GetExecutionContextSession answers (null: none).
void SetExecutionContextSession(HostSession* session) noexcept;

} // namespace standin
