// A loaded dynamic library, unloaded when this object goes. The one place
// that calls the system loader. The path names a file, relative to the
// working directory when it holds no slash; the loader's search paths are
// never searched. The constructor raises LoadError when the library cannot be
// loaded or the path names no regular file; Symbol answers null for a missing
// symbol. Also where the running program lies, which each system tells its
// own way.
#pragma once

#include <stdexcept>
#include <string>

class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The full path of the running program.
std::string ExecutablePath();

class DynamicLibrary {
public:
    explicit DynamicLibrary(const std::string& path);
    ~DynamicLibrary();
    DynamicLibrary(const DynamicLibrary&) = delete;
    DynamicLibrary& operator=(const DynamicLibrary&) = delete;

    // The address of an exported symbol, or null when there is none.
    void* Symbol(const char* name) const noexcept;
    // The loader's handle, opaque to callers.
    void* Handle() const noexcept { return handle; }

private:
    void* handle;
};
