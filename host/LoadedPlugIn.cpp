/*
 * Turns a plug-in library into a ready reading object: it finds GetPlugIn, prepares the resource
 * file with the library's handle, registers implementations while this object's session is
 * current, then creates the Rubydata through its registered factory.
 */
#include "host/LoadedPlugIn.h"

namespace {

// The identifier the host gives the plug-in at registration.
constexpr std::uint32_t PlugInID = 0x1E5D;
constexpr std::uint32_t RubydataImplementationID = 0x1E5D00;

} // namespace

LoadedPlugIn::LoadedPlugIn(const std::string& path) : library(path)
{
    const auto getPlugIn = reinterpret_cast<GetPlugInFunction>(library.Symbol(GetPlugInName));
    if (getPlugIn == nullptr) {
        throw LoadError(path + " has no " + GetPlugInName);
    }
    IPlugIn* const plugIn = getPlugIn();
    plugIn->PrepareResourceFile(library.Handle());
    // The session is current only during registration; it is cleared on both paths so that no
    // pointer to this member outlives a failed constructor.
    standin::SetExecutionContextSession(&session);
    try {
        plugIn->RegisterImplementations(PlugInID);
    } catch (...) {
        standin::SetExecutionContextSession(nullptr);
        throw;
    }
    standin::SetExecutionContextSession(nullptr);
    const standin::Registration* const factory = session.Registry().Find(RubydataImplementationID);
    if (factory == nullptr) {
        throw LoadError(path + " registers no reading service");
    }
    created = factory->Create(&owner);
    destroy = factory->Destroy;
    // The factory of this implementation makes objects that serve ITessarynData.
    readings = static_cast<const ITessarynData*>(created);
}

LoadedPlugIn::~LoadedPlugIn()
{
    destroy(created);
}
