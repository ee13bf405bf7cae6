// The host program's standard output: buffered, and holding on to the cause
// of the first write that failed, so that the program can name it. Writes to a
// standard output that was closed when this was made fail as well, instead of
// reaching whatever file took its descriptor since. Nothing here raises; a
// failed write sets the stream's badbit.
#pragma once

#include <array>
#include <ostream>
#include <streambuf>

class StandardOutput final : private std::streambuf {
public:
    StandardOutput() noexcept;
    StandardOutput(const StandardOutput&) = delete;
    StandardOutput& operator=(const StandardOutput&) = delete;

    std::ostream& Stream() noexcept { return stream; }
    // Writes what is buffered. Answers 0 when every write went through, or the
    // errno of the first that failed.
    int Finish() noexcept;

private:
    int_type overflow(int_type c) override;
    int sync() override;
    bool Flush() noexcept;

    const bool closedAtStart;
    int failure = 0;
    std::array<char, 1 << 16> buffer;
    std::ostream stream;
};
