// Strict UTF-8 decoding for the host program's command line: overlong forms,
// surrogates and values past U+10FFFF are invalid, and DecodeUtf8 raises
// InvalidUtf8 saying where the first bad sequence is.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class InvalidUtf8 : public std::runtime_error {
public:
    InvalidUtf8(std::size_t offset, std::string sequence);

    const std::size_t Offset;   // of the first bad sequence, from 0
    const std::string Sequence; // its bytes, up to and including the first one that makes it bad
};

// The code points of text.
std::vector<char32_t> DecodeUtf8(std::string_view text);
