/*
 * Runs a program as a child process and collects its output through a pipe, with options for a
 * working directory, an output file, a closed standard output and merged standard error; it waits
 * for the child and reports its exit status or -1. Lines and Occurrences split and search that
 * collected text.
 */
#include "Process.h"

#include <array>
#include <fcntl.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// alarm survives exec, so a child still running after this many seconds is killed by SIGALRM;
// RunProgram then reports -1 because it did not exit normally.
constexpr unsigned TimeLimitSeconds = 120;

// In the child, between fork and exec: only async-signal-safe calls. output
// is -1 for a closed standard output.
[[noreturn]] void Exec(const std::vector<char*>& argv, int collected, int output, bool errorsToo,
                       const char* workingDirectory)
{
    if (output == -1) {
        close(STDOUT_FILENO);
    } else {
        dup2(output, STDOUT_FILENO);
    }
    if (errorsToo) {
        dup2(collected, STDERR_FILENO);
    }
    if (*workingDirectory != '\0' && chdir(workingDirectory) != 0) {
        // 126 for a failed chdir and 127 for a failed exec give the parent distinct exit codes.
        _exit(126);
    }
    alarm(TimeLimitSeconds);
    execvp(argv[0], argv.data());
    _exit(127);
}

} // namespace

ProcessResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const ProcessOptions& options)
{
    std::vector<char*> argv;
    // execvp takes non-const char pointers but does not modify the strings.
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    int pipeEnds[2];
    // O_CLOEXEC closes the child's extra pipe ends at exec; the dup2 copies on its standard
    // streams do not inherit the flag and stay open.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        return {-1, {}};
    }
    const int file = options.outputFile.empty() ? -1 : open(options.outputFile.c_str(), O_WRONLY | O_CLOEXEC);
    // Precedence: closed output first, then the file, then the pipe.
    const int standardOutput = options.outputClosed ? -1 : file != -1 ? file : pipeEnds[1];
    // When standard output is not the pipe, standard error is sent there instead, so there is
    // still something to collect.
    const bool errorsToo = options.withErrors || standardOutput != pipeEnds[1];
    const pid_t child = fork();
    if (child == 0) {
        Exec(argv, pipeEnds[1], standardOutput, errorsToo, options.workingDirectory.c_str());
    }
    // The parent's write end must be closed, or read would never see end of file after the child
    // exits.
    close(pipeEnds[1]);
    if (file != -1) {
        close(file);
    }
    std::string output;
    std::array<char, 65536> buffer;
    ssize_t n;
    while ((n = read(pipeEnds[0], buffer.data(), buffer.size())) > 0) {
        output.append(buffer.data(), static_cast<std::size_t>(n));
    }
    close(pipeEnds[0]);
    int status = 0;
    // After a failed fork nothing holds the write end, so the read loop ended at once; the result
    // is -1 with empty output.
    if (child < 0 || waitpid(child, &status, 0) != child) {
        return {-1, output};
    }
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline drops each newline; a final line without one is kept, and a trailing newline adds no
    // empty line.
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::size_t Occurrences(const std::string& text, const std::string& part)
{
    std::size_t times = 0;
    // The search resumes after each match, so overlapping matches count once: "aa" occurs once in
    // "aaa".
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
        ++times;
    }
    return times;
}
