/*
 * Logs each call on a session and its registry and counts their references by hand. The registry
 * keeps each registered factory for lookup. GetExecutionContextSession answers the session
 * SetExecutionContextSession last installed, or null when none is installed. It passes the Session
 * fault point on each call, as HostSession::Query does. The installed pointer is a plain global,
 * so a session must stay alive while it is installed.
 */
#include "host/HostSession.h"

#include "host/Bookkeeping.h"

#include <cstdio>

namespace standin {
namespace {

HostSession* current = nullptr;

std::string Hex(std::uint32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%x", value);
    return text;
}

} // namespace

IPMUnknown* RecordingRegistry::Query(std::uint32_t interfaceID)
{
    log.push_back("Registry Query " + std::to_string(interfaceID));
    // Only these two identifiers are answered; any other gets null, with no reference counted.
    if (interfaceID != UnknownInterfaceID && interfaceID != ImplementationRegistryInterfaceID) {
        return nullptr;
    }
    ++references;
    return this;
}

void RecordingRegistry::AddReference()
{
    log.emplace_back("Registry AddReference");
    ++references;
}

void RecordingRegistry::Release()
{
    log.emplace_back("Registry Release");
    --references;
}

bool RecordingRegistry::RegisterFactory(std::uint32_t plugInID, std::uint32_t implementationID, CreateCallback create,
                                        DestroyCallback destroy, SizeOfCallback sizeOf, ExtraCallback extra1,
                                        ExtraCallback extra2, ExtraCallback extra3)
{
    log.push_back("RegisterFactory " + std::to_string(plugInID) + " " + Hex(implementationID));
    // The fault point is passed after logging and before storing, so an injected fault leaves the
    // attempt in the log but no registration.
    PassFaultPoint(FaultPoint::Registration);
    registrations.push_back({plugInID, implementationID, create, destroy, sizeOf, extra1, extra2, extra3});
    return true;
}

// Counts the reference that the session's Query hands out, without logging a registry
// AddReference.
void RecordingRegistry::HandOut() noexcept
{
    ++references;
}

const Registration* RecordingRegistry::Find(std::uint32_t implementationID) const noexcept
{
    // Searches from the back, so when an identifier is registered twice the latest registration
    // wins.
    for (auto it = registrations.rbegin(); it != registrations.rend(); ++it) {
        if (it->ImplementationID == implementationID) {
            return &*it;
        }
    }
    return nullptr;
}

IPMUnknown* HostSession::Query(std::uint32_t interfaceID)
{
    log.push_back("Query " + std::to_string(interfaceID));
    PassFaultPoint(FaultPoint::Session);
    if (interfaceID == ImplementationRegistryInterfaceID) {
        // With AnswersRegistry unset, the registry is withheld and no reference is counted.
        if (!AnswersRegistry) {
            return nullptr;
        }
        registry.HandOut();
        return &registry;
    }
    if (interfaceID == UnknownInterfaceID) {
        ++references;
        return this;
    }
    return nullptr;
}

void HostSession::AddReference()
{
    log.emplace_back("Session AddReference");
    ++references;
}

void HostSession::Release()
{
    log.emplace_back("Session Release");
    --references;
}

void SetExecutionContextSession(HostSession* session) noexcept
{
    current = session;
}

} // namespace standin

IPMUnknown* GetExecutionContextSession()
{
    // Logs only when a session is installed, but the fault point is passed even when none is, so
    // an injected fault can raise either way.
    if (standin::current != nullptr) {
        standin::current->Log().emplace_back("GetExecutionContextSession");
    }
    standin::PassFaultPoint(standin::FaultPoint::Session);
    return standin::current;
}
