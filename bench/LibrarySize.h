// The size of the built plug-in as it ships: stripped of its symbols.
#pragma once

#include <cstdint>
#include <string>

// Copies the library to a temporary file, strips the copy with the strip
// program and answers the copy's size in bytes; -1 when any step fails.
std::int64_t StrippedSize(const std::string& library, const std::string& strip);
