// The host's wide-character string: 32-bit Unicode units, owning its text.
// Every constructor may raise (allocation, or an injected fault); the
// destructor never does. A built string is never changed, so several threads
// may read or copy one string at once.
#pragma once

#include <cstdint>
#include <string>

static_assert(sizeof(wchar_t) == 4, "the host's strings hold 32-bit units");

class WideString {
public:
    // The whole zero-terminated text. The host takes only the count -1 with
    // ASCII text and 0x7FFFFFFF with 32-bit text; any other count breaks its
    // contract, which the stand-in counts (standin::TakeContractBreaks) before
    // taking the whole text all the same.
    WideString(const char* asciiText, int count);
    WideString(const wchar_t* text, int count);
    WideString(const WideString& other);
    WideString& operator=(const WideString&) = delete;
    ~WideString();

    // The stand-in's window on the text, for tests and the host program.
    std::uint32_t Length() const noexcept { return length; }
    const wchar_t* Data() const noexcept { return text; }
    std::string ToUtf8() const;
    bool operator==(const WideString& other) const noexcept;

private:
    void Adopt(const wchar_t* units, std::uint32_t count);
    // Takes storage for count units and the terminator; the caller fills the units.
    wchar_t* Allocate(std::uint32_t count);

    wchar_t* text; // length units and a terminator
    std::uint32_t length;
};

// Encodes 32-bit Unicode units as UTF-8; raises utf8::invalid_code_point (a
// std::exception) for a unit that is no Unicode scalar value.
std::string ToUtf8(const wchar_t* units, std::size_t count);
