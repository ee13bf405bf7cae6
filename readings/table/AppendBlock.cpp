/*
 * Appends every literal of one loader block to the object's reading list, row by row: each row's
 * four wide literals, then its two narrow ones.
 */
#include "readings/table/TableUnits.h"

void AppendBlock(Rubydata& object, LoaderBlock block)
{
    ReadingList& list = *object.Readings;
    for (const ReadingRowText& row : block) {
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
