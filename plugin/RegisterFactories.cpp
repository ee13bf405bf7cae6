#include "plugin/RegisterFactories.h"

#include "plugin/FactoryEntry.h"

namespace {

// Gives the registry reference back however the walk ends. Release must not
// raise: if it does, the implicit noexcept of the destructor ends the process.
class RegistryReference {
public:
    explicit RegistryReference(IImplementationRegistry* held) noexcept : registry(held) {}
    ~RegistryReference() { registry->Release(); }
    RegistryReference(const RegistryReference&) = delete;
    RegistryReference& operator=(const RegistryReference&) = delete;

private:
    IImplementationRegistry* registry;
};

} // namespace

void RegisterFactories(std::uint32_t plugInID)
{
    IPMUnknown* session = GetExecutionContextSession();
    if (session == nullptr) {
        return; // no session, nowhere to register
    }
    auto* registry = static_cast<IImplementationRegistry*>(session->Query(ImplementationRegistryInterfaceID));
    if (registry == nullptr) {
        return;
    }
    const RegistryReference held(registry);
    for (const FactoryEntry* entry = FactoryList; entry != nullptr; entry = entry->Next) {
        registry->RegisterFactory(plugInID, entry->ImplementationID, entry->Create, entry->Destroy, entry->SizeOf,
                                  entry->Extra1, entry->Extra2, entry->Extra3);
    }
}
