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

namespace {

// The loader searches its library paths for a name without a slash; a path
// names a file, so such a name is one in the working directory.
std::string AsFilePath(const std::string& path)
{
    return path.find('/') == std::string::npos ? "./" + path : path;
}

void* Open(const std::string& path)
{
    // Only a file is handed to the loader: a FIFO would block it, a directory
    // or device mislead it.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (!error && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        throw LoadError("cannot load " + path + ": not a regular file");
    }
    const std::string file = AsFilePath(path);
    // RTLD_LOCAL keeps the plug-in's symbols out of the global namespace, as a
    // host does with every plug-in it loads.
    void* const handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* const message = dlerror();
        std::string why = message != nullptr ? message : "unknown error";
        // The loader's message may begin with the path itself; it is named once.
        if (why.rfind(file + ": ", 0) == 0) {
            why.erase(0, file.size() + 2);
        }
        throw LoadError("cannot load " + path + ": " + why);
    }
    return handle;
}

} // namespace

DynamicLibrary::DynamicLibrary(const std::string& path) : handle(Open(path)) {}

DynamicLibrary::~DynamicLibrary()
{
    dlclose(handle);
}

void* DynamicLibrary::Symbol(const char* name) const noexcept
{
    return dlsym(handle, name);
}
