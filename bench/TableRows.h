// The reading table's literals as the loader blocks hand them over: the row
// table of each block, in the order the Rubydata constructor appends them.
// The tables sit in unnamed namespaces behind function pointers, so the
// benchmark links with AppendRows wrapped and records what each block passes.
#pragma once

#include "readings/table/TableUnits.h"

#include <span>
#include <vector>

using BlockRows = std::span<const ReadingRowText>;

// Every block's rows. The first call builds and destroys one Rubydata to
// record them, and ends the program if they do not make up the whole table
// (AppendRows not wrapped, or its signature changed).
const std::vector<BlockRows>& TableRows();
