// What differs between the target (macOS, x86-64) and the build machines
// (Linux): the export attribute of the plug-in's entry point. The library
// suffix lives in the build, the loader calls in DynamicLibrary.cpp.
#pragma once

// An attribute cannot be a constant or a function, hence the one macro.
#define QUARVEL_EXPORT __attribute__((visibility("default")))
