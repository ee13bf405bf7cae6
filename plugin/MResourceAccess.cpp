/*
 * Binds the base access class to the plug-in's resource-file record.
 */
#include "plugin/MResourceAccess.h"

#include "plugin/ResourceFileInfo.h"

MResourceAccess::MResourceAccess() : MBaseResourceAccess(&PlugInResourceFileInfo) {}
