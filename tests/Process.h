// Runs a program with its arguments, without a shell, and collects what it
// writes to standard output and standard error, and how it ended; and reads
// that output.
#pragma once

#include <string>
#include <vector>

struct ProcessResult {
    int exitCode;       // -1 when it did not exit normally
    std::string output; // standard output, then standard error when asked for
};

// program is looked up on PATH when it holds no slash.
ProcessResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         bool withErrors = false);

// The lines of text, without their ends.
std::vector<std::string> Lines(const std::string& text);

// How many times part occurs in text, without overlaps.
std::size_t Occurrences(const std::string& text, const std::string& part);
