// The library's one exported symbol.
#include "host/Platform.h"
#include "plugin/PlugIn.h"

extern "C" QUARVEL_EXPORT IPlugIn* GetPlugIn()
{
    return &ThePlugIn;
}
