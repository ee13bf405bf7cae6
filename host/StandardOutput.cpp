/*
 * Buffers output in 64 KiB and writes it to descriptor 1 only in Flush, which runs on a full
 * buffer, a flush or Finish. Once failure is set, Flush writes nothing more and drops what is
 * buffered.
 */
#include "host/StandardOutput.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

// F_GETFD answers -1 when descriptor 1 is not open, checked before anything is written.
StandardOutput::StandardOutput() noexcept : closedAtStart(fcntl(STDOUT_FILENO, F_GETFD) == -1), stream(this)
{
    setp(buffer.data(), buffer.data() + buffer.size());
}

int StandardOutput::Finish() noexcept
{
    stream.flush();
    return failure;
}

StandardOutput::int_type StandardOutput::overflow(int_type c)
{
    if (!Flush()) {
        return traits_type::eof();
    }
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        sputc(traits_type::to_char_type(c));
    }
    return traits_type::not_eof(c);
}

int StandardOutput::sync()
{
    return Flush() ? 0 : -1;
}

bool StandardOutput::Flush() noexcept
{
    const char* next = pbase();
    if (next != pptr() && failure == 0 && closedAtStart) {
        failure = EBADF;
    }
    while (next != pptr() && failure == 0) {
        const ssize_t written = write(STDOUT_FILENO, next, static_cast<std::size_t>(pptr() - next));
        if (written >= 0) {
            // A short write advances next and loops; EINTR retries the same bytes.
            next += written;
        } else if (errno != EINTR) {
            failure = errno;
        }
    }
    // The buffer is emptied even after a failure, so overflow always has room for c.
    setp(buffer.data(), buffer.data() + buffer.size());
    return failure == 0;
}
