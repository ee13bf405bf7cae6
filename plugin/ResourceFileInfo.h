// The plug-in's record of its resource file, read by the host through
// MBaseResourceAccess. Written without synchronisation by PrepareResourceFile.
#pragma once

#include "host/ResourceAccess.h"

extern MBaseResourceAccess::ResourceFileInfo PlugInResourceFileInfo;

// Records the host's handle in the record. Requires: handle is not null.
void SetResourceHandle(void* handle) noexcept;
