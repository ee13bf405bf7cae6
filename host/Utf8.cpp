#include "host/Utf8.h"

#include <utf8.h>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The bytes of the bad sequence that starts at text[0]: as many as its lead
// byte announces, but only up to the first byte that is no continuation.
std::string BadSequence(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t announced = (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    std::size_t length = 1;
    while (length < std::min(announced, text.size())) {
        if (!IsContinuation(static_cast<unsigned char>(text[length++]))) {
            break;
        }
    }
    return std::string(text.substr(0, length));
}

} // namespace

InvalidUtf8::InvalidUtf8(std::size_t offset, std::string sequence)
    : std::runtime_error("not valid UTF-8"), Offset(offset), Sequence(std::move(sequence))
{
}

std::vector<char32_t> DecodeUtf8(std::string_view text)
{
    const auto bad = utf8::find_invalid(text.begin(), text.end());
    if (bad != text.end()) {
        const auto offset = static_cast<std::size_t>(bad - text.begin());
        throw InvalidUtf8(offset, BadSequence(text.substr(offset)));
    }
    std::vector<char32_t> codePoints;
    utf8::utf8to32(text.begin(), text.end(), std::back_inserter(codePoints));
    return codePoints;
}
