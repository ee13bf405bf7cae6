// The empty library of the load benchmark: the plug-in's one exported name and
// nothing behind it, so that loading it costs what any library of this build
// costs and no more.
#include "host/Platform.h"

extern "C" QUARVEL_EXPORT void* GetPlugIn()
{
    return nullptr;
}
