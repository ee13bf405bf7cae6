// Strict UTF-8 decoding for the host program's command line: overlong forms,
// surrogates and values past U+10FFFF are invalid.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

// The code points of text, or nothing when text is not valid UTF-8.
std::optional<std::vector<char32_t>> DecodeUtf8(std::string_view text);
