// The reading plug-in as the host uses it: loaded with the system loader,
// entered through GetPlugIn, its resource file prepared, its implementations
// registered with a session of the host's, and one Rubydata created through
// the registered factory with a host object as its owner. Destroying this
// destroys the Rubydata and unloads the library. The constructor raises
// LoadError when the library or one of its parts is missing, and passes on
// whatever the plug-in raises.
#pragma once

#include "host/DynamicLibrary.h"
#include "host/HostObject.h"
#include "host/HostSession.h"
#include "host/Interfaces.h"

#include <memory>
#include <string>

class LoadedPlugIn {
public:
    explicit LoadedPlugIn(const std::string& path);
    ~LoadedPlugIn();
    LoadedPlugIn(const LoadedPlugIn&) = delete;
    LoadedPlugIn& operator=(const LoadedPlugIn&) = delete;

    const ITessarynData& Readings() const noexcept { return *readings; }

private:
    DynamicLibrary library;
    standin::HostSession session;
    standin::HostObject owner;
    IPMUnknown* created = nullptr;           // the Rubydata, as its factory made it
    DestroyCallback destroy = nullptr;       // its factory's destroy callback
    const ITessarynData* readings = nullptr; // the same object, through its interface
};
