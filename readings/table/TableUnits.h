// The reading table as the constructor of Rubydata loads it: 21 table units,
// each the ten loader blocks of 1,000 code points (the last unit 902), run in
// code-point order. A block appends its rows, six strings each, through
// ReadingList::Append and raises whatever that or a string constructor raises,
// the strings appended before it staying in the list.
#pragma once

#include "readings/Rubydata.h"

#include <array>
#include <cstddef>
#include <span>

// One row of a block as its six literals, in field order.
struct ReadingRowText {
    const wchar_t* Wide[4]; // PinyinLower, PinyinCapitalized, PinyinUpper, Zhuyin
    const char* Ascii[2];   // StrokeCount, PinyinStrokeKey
};

// The counts with which a loader block builds its strings: the whole
// zero-terminated literal.
inline constexpr int WholeWideText = 0x7FFFFFFF;
inline constexpr int WholeAsciiText = -1;

// Appends rows in order: each literal becomes a temporary string, is appended,
// and is destroyed before the next is built.
void AppendRows(ReadingList& list, std::span<const ReadingRowText> rows);

using LoaderBlock = void (*)(Rubydata& object);

// The loader block of one table of rows.
template <const auto& Rows> void AppendBlock(Rubydata& object)
{
    AppendRows(*object.Readings, Rows);
}

inline constexpr std::size_t BlocksPerUnit = 10;
inline constexpr std::size_t RowsPerBlock = 100;
using TableUnit = std::array<LoaderBlock, BlocksPerUnit>;

// Every table unit, in code-point order.
std::span<const TableUnit* const> TableUnits() noexcept;

// Runs every loader block of every unit, in order, with object.
void RunLoaderBlocks(Rubydata& object);
