// Runs a shell command and collects its standard output and exit code.
#pragma once

#include <string>

struct ProcessResult {
    int exitCode;
    std::string output;
};

ProcessResult RunCommand(const std::string& command);
