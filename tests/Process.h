// Runs a program with its arguments, without a shell, and collects what it
// writes to standard output and standard error, and how it ended; and reads
// that output. A program still running after two minutes is killed, so that
// a hang fails its test instead of stalling the run.
#pragma once

#include <string>
#include <vector>

struct ProcessResult {
    int exitCode;       // -1 when it did not exit normally
    std::string output; // what was collected, in the order it was written
};

struct ProcessOptions {
    bool withErrors = false;      // collect standard error too
    std::string outputFile;       // when set, standard output goes to this file and standard error is collected
    bool outputClosed = false;    // standard output closed, and standard error collected
    std::string workingDirectory; // when set, the program runs there
};

// program is looked up on PATH when it holds no slash.
ProcessResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const ProcessOptions& options = {});

// The lines of text, without their ends.
std::vector<std::string> Lines(const std::string& text);

// How many times part occurs in text, without overlaps.
std::size_t Occurrences(const std::string& text, const std::string& part);
