/*
 * Builds each WideString in one malloc block of length units plus a zero terminator. Every
 * constructor measures its source, then has Allocate take the storage and set text and length
 * before it fills the units. Allocate and the destructor report each block's string count and byte
 * size to the bookkeeping calls with opposite signs, so the totals go back to zero once every
 * string is gone.
 */
#include "host/WideString.h"

#include "host/Bookkeeping.h"

#include <utf8.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <new>

namespace {

// The only counts the host takes; each means the whole zero-terminated text.
constexpr int WholeAsciiText = -1;
constexpr int WholeWideText = 0x7FFFFFFF;

template <class Unit> std::uint32_t LengthOf(const Unit* text)
{
    std::size_t n = 0;
    while (text[n] != 0) {
        ++n;
    }
    return static_cast<std::uint32_t>(n);
}

void CheckCount(int count, int whole, standin::ContractBreak kind) noexcept
{
    if (count != whole) {
        standin::CountContractBreak(kind);
    }
}

std::size_t BytesFor(std::uint32_t length)
{
    // length + 1 units makes room for the terminator: a 3-unit string takes 16 bytes with 4-byte
    // wchar_t.
    return (static_cast<std::size_t>(length) + 1) * sizeof(wchar_t);
}

} // namespace

WideString::WideString(const char* asciiText, int count)
{
    CheckCount(count, WholeAsciiText, standin::ContractBreak::AsciiStringCount);
    standin::PassFaultPoint(standin::FaultPoint::StringBuild);
    const std::uint32_t n = LengthOf(asciiText);
    // Each byte is widened as unsigned, so 0xE9 becomes U+00E9 rather than a negative unit.
    std::transform(asciiText, asciiText + n, Allocate(n),
                   [](char c) { return static_cast<wchar_t>(static_cast<unsigned char>(c)); });
}

WideString::WideString(const wchar_t* units, int count)
{
    CheckCount(count, WholeWideText, standin::ContractBreak::WideStringCount);
    standin::PassFaultPoint(standin::FaultPoint::StringBuild);
    Adopt(units, LengthOf(units));
}

WideString::WideString(const WideString& other)
{
    standin::PassFaultPoint(standin::FaultPoint::StringCopy);
    Adopt(other.text, other.length);
}

void WideString::Adopt(const wchar_t* units, std::uint32_t count)
{
    std::memcpy(Allocate(count), units, count * sizeof(wchar_t));
}

wchar_t* WideString::Allocate(std::uint32_t count)
{
    wchar_t* storage = static_cast<wchar_t*>(std::malloc(BytesFor(count)));
    if (storage == nullptr) {
        throw std::bad_alloc();
    }
    // The terminator is set before any fill, so Data() is zero-terminated even for count 0.
    storage[count] = 0;
    text = storage;
    length = count;
    standin::CountString(1, static_cast<std::int64_t>(BytesFor(count)));
    return storage;
}

WideString::~WideString()
{
    standin::CountString(-1, -static_cast<std::int64_t>(BytesFor(length)));
    std::free(text);
}

bool WideString::operator==(const WideString& other) const noexcept
{
    return length == other.length && std::equal(text, text + length, other.text);
}

std::string WideString::ToUtf8() const
{
    return ::ToUtf8(text, length);
}

std::string ToUtf8(const wchar_t* units, std::size_t count)
{
    std::string out;
    // Three bytes per unit covers BMP text; a unit past U+FFFF needs four, and the string then
    // grows beyond this reserve.
    out.reserve(count * 3);
    utf8::utf32to8(units, units + count, std::back_inserter(out));
    return out;
}
