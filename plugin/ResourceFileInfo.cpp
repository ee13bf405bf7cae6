#include "plugin/ResourceFileInfo.h"

// Constant-initialised: the record holds these values before any code runs.
MBaseResourceAccess::ResourceFileInfo PlugInResourceFileInfo = {
    1,       // HandleMissing
    0,       // ClearedFlag
    -1,      // ResourceRef
    0,       // HandleRecorded
    {},      // Reserved
    nullptr, // File
    nullptr, // Handle
};

void SetResourceHandle(void* handle) noexcept
{
    PlugInResourceFileInfo.ClearedFlag = 0;
    PlugInResourceFileInfo.ResourceRef = -1;
    PlugInResourceFileInfo.Handle = handle;
    PlugInResourceFileInfo.HandleRecorded = 1;
    PlugInResourceFileInfo.HandleMissing = 0;
}
