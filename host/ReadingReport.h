// What the host program prints: a line of readings for each character of a
// text, aligned for a terminal, or the whole table as tab-separated lines.
#pragma once

#include "host/Interfaces.h"

#include <ostream>
#include <vector>

// A header line naming the columns, then one line per character (whitespace
// skipped): the character (U+FFFD in place of a control or format character),
// its code point and its six readings, or why it has none.
void PrintReadings(const ITessarynData& readings, const std::vector<char32_t>& text, std::ostream& out);

// One line per code point U+4E00..U+9FA5, and no header: "XXXX" and the six
// readings in row order, tab-separated.
void PrintTable(const ITessarynData& readings, std::ostream& out);
