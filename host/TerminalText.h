// What the host program may write to a terminal: no control or format
// character that would move the cursor, start an escape sequence or turn the
// direction of the text, and nothing that is not UTF-8. Nothing here raises
// but for memory.
#pragma once

#include <string>
#include <string_view>

// C0 controls, DEL, C1 controls, the line and paragraph separators and the
// bidirectional marks, embeddings, overrides and isolates.
bool IsControlOrFormat(char32_t c) noexcept;

// text as it can be shown: each byte of invalid UTF-8, of a control or
// format character, and each quote or backslash written as \xHH.
std::string Escaped(std::string_view text);

// Escaped text in double quotes.
std::string Quoted(std::string_view text);

// The bytes in hexadecimal, separated by spaces: "E4 B8 41".
std::string HexBytes(std::string_view bytes);
