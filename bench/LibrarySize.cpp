// Measures the stripped size of a library on a temporary copy, leaving the
// built file as it is.
#include "LibrarySize.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

// Wraps text in single quotes for the shell and turns each quote inside it into '\'' (close,
// escaped quote, reopen); for example, it's becomes 'it'\''s'.
std::string Quoted(const std::string& text)
{
    std::string quoted = "'";
    for (const char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

} // namespace

std::int64_t StrippedSize(const std::string& library, const std::string& strip)
{
    std::string name = (std::filesystem::temp_directory_path() / "readings-bench-XXXXXX").string();
    // mkstemp replaces the trailing XXXXXX in place and creates the file, which makes the name
    // unique. Only the name is used, so the descriptor is closed at once.
    const int descriptor = mkstemp(name.data());
    if (descriptor < 0) {
        return -1;
    }
    close(descriptor);
    std::error_code error;
    std::int64_t size = -1;
    // overwrite_existing is needed because mkstemp has already created the file. The size is read
    // only when both the copy and the strip succeed.
    if (std::filesystem::copy_file(library, name, std::filesystem::copy_options::overwrite_existing, error) &&
        std::system((Quoted(strip) + " " + Quoted(name)).c_str()) == 0) {
        const auto bytes = std::filesystem::file_size(name, error);
        size = error ? -1 : static_cast<std::int64_t>(bytes);
    }
    // Removal runs on every path once the file exists; its error is ignored and the answer is
    // kept.
    std::filesystem::remove(name, error);
    return size;
}
