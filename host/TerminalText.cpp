/*
 * Turns any bytes into text a terminal shows without side effects. Escaped walks each run of valid
 * UTF-8, copying a code point's bytes when ShownAsItIs allows and writing \xHH for each of its
 * bytes otherwise. Each invalid byte is escaped alone, and the walk resumes right after it.
 */
#include "host/TerminalText.h"

#include <utf8.h>

#include <cstdio>

namespace {

std::string Hex(char byte)
{
    char digits[3];
    // Going through unsigned char makes a byte such as 0xE4 print as E4 rather than a
    // sign-extended value; digits holds two digits and the terminator.
    std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned>(static_cast<unsigned char>(byte)));
    return digits;
}

void AppendEscaped(std::string_view bytes, std::string& out)
{
    for (const char byte : bytes) {
        out += "\\x";
        out += Hex(byte);
    }
}

bool ShownAsItIs(char32_t c)
{
    return !IsControlOrFormat(c) && c != '"' && c != '\\';
}

} // namespace

bool IsControlOrFormat(char32_t c) noexcept
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F || c == 0x2028 ||
           c == 0x2029 || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

std::string Escaped(std::string_view text)
{
    std::string out;
    const char* const end = text.data() + text.size();
    for (const char* it = text.data(); it != end;) {
        const char* const bad = utf8::find_invalid(it, end);
        while (it != bad) {
            const char* const start = it;
            const char32_t c = utf8::next(it, bad);
            const std::string_view bytes(start, static_cast<std::size_t>(it - start));
            if (ShownAsItIs(c)) {
                out += bytes;
            } else {
                AppendEscaped(bytes, out);
            }
        }
        if (bad != end) {
            // Only one byte is skipped. For E4 B8 41, find_invalid stops at E4 because 41 is no
            // continuation, giving \xE4; B8 alone is then invalid, giving \xB8; then 41 is kept as
            // A.
            AppendEscaped(std::string_view(bad, 1), out);
            it = bad + 1;
        }
    }
    return out;
}

std::string Quoted(std::string_view text)
{
    return '"' + Escaped(text) + '"';
}

std::string HexBytes(std::string_view bytes)
{
    std::string out;
    for (const char byte : bytes) {
        if (!out.empty()) {
            out += ' ';
        }
        out += Hex(byte);
    }
    return out;
}
