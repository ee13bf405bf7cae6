// The reading table as the constructor of Rubydata loads it: 21 table units,
// each the ten loader blocks of 1,000 code points (the last unit 902), run in
// code-point order. A loader block is the table of its rows' literals, all
// static data; AppendBlock is the one procedure that appends any of them.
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

// A loader block: the rows of up to 100 consecutive code points, in order.
using LoaderBlock = std::span<const ReadingRowText>;

// Runs a loader block on object: each literal becomes a temporary string, is
// appended to the object's list and is destroyed before the next is built.
// Raises what a string constructor or ReadingList::Append raises; the strings
// appended before the failure stay in the list.
void AppendBlock(Rubydata& object, LoaderBlock block);

inline constexpr std::size_t BlocksPerUnit = 10;
inline constexpr std::size_t RowsPerBlock = 100;
using TableUnit = std::array<LoaderBlock, BlocksPerUnit>;

// Every table unit, in code-point order.
std::span<const TableUnit* const> TableUnits() noexcept;

// Runs every loader block of every unit, in order, with object.
void RunLoaderBlocks(Rubydata& object);
