#include "host/DynamicLibrary.h"

#include <dlfcn.h>

#include <filesystem>
#if defined(__APPLE__)
#include <mach-o/dyld.h>
#endif

std::string ExecutablePath()
{
#if defined(__APPLE__)
    char path[4096];
    std::uint32_t size = sizeof path;
    return _NSGetExecutablePath(path, &size) == 0 ? std::string(path) : std::string();
#else
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).string();
#endif
}

DynamicLibrary::DynamicLibrary(const std::string& path)
    // RTLD_LOCAL keeps the plug-in's symbols out of the global namespace, as a
    // host does with every plug-in it loads.
    : handle(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL))
{
    if (handle == nullptr) {
        const char* const error = dlerror();
        std::string why = error != nullptr ? error : "unknown error";
        // The loader's message may begin with the path itself; it is named once.
        if (why.rfind(path + ": ", 0) == 0) {
            why.erase(0, path.size() + 2);
        }
        throw LoadError("cannot load " + path + ": " + why);
    }
}

DynamicLibrary::~DynamicLibrary()
{
    dlclose(handle);
}

void* DynamicLibrary::Symbol(const char* name) const noexcept
{
    return dlsym(handle, name);
}
