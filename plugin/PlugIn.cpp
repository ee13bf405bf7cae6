#include "plugin/PlugIn.h"

#include "plugin/MResourceAccess.h"
#include "plugin/RegisterFactories.h"
#include "plugin/ResourceFileInfo.h"

// Built by this unit's static initialiser, after the Rubydata unit's and
// before the CltstartShut unit's; its destructor runs when the library unloads.
PlugIn ThePlugIn;

PlugIn::~PlugIn()
{
    delete PlugInResourceFileInfo.File;
}

void PlugIn::PrepareResourceFile(void* hostHandle)
{
    // If the constructor raises, the new-expression gives the memory back to
    // AFile and the record stays as it was. An earlier file is not deleted:
    // the host may still hold it, and it is the host's to keep or delete.
    PlugInResourceFileInfo.File = new QuarvelFile();
    if (hostHandle != nullptr) {
        SetResourceHandle(hostHandle);
    }
}

QuarvelFile PlugIn::GetResourceFile()
{
    MResourceAccess access;
    // The copy is made before access goes out of scope.
    return access.GetResourceFile();
}

void PlugIn::RegisterImplementations(std::uint32_t plugInID)
{
    RegisterFactories(plugInID);
}
