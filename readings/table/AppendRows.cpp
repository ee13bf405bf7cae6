/*
 * Appends the literals of a span of rows directly to a reading list, in the same order as
 * AppendBlock: each row's four wide literals, then its two narrow ones.
 */
#include "readings/table/TableUnits.h"

void AppendRows(ReadingList& list, std::span<const ReadingRowText> rows)
{
    for (const ReadingRowText& row : rows) {
        for (const wchar_t* literal : row.Wide) {
            const WideString text(literal, WholeWideText);
            list.Append(text);
        }
        for (const char* literal : row.Ascii) {
            const WideString text(literal, WholeAsciiText);
            list.Append(text);
        }
    }
}

void RunLoaderBlocks(Rubydata& object)
{
    for (const TableUnit* unit : TableUnits()) {
        for (const LoaderBlock block : *unit) {
            block(object);
        }
    }
}
