// The plug-in's access to its resource file: MBaseResourceAccess over
// PlugInResourceFileInfo, with no state of its own. Made only as a local of
// PlugIn::GetResourceFile; its constructor may raise, its destructor never.
#pragma once

#include "host/ResourceAccess.h"

class MResourceAccess final : public MBaseResourceAccess {
public:
    MResourceAccess();
    ~MResourceAccess() override = default;
};
