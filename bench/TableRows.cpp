/*
 * Concatenates every TableUnit's loader blocks, unit by unit in TableUnits order, into one vector
 * built on the first call and shared by every later call.
 */
#include "TableRows.h"

const std::vector<LoaderBlock>& TableRows()
{
    static const std::vector<LoaderBlock> blocks = [] {
        std::vector<LoaderBlock> all;
        for (const TableUnit* unit : TableUnits()) {
            all.insert(all.end(), unit->begin(), unit->end());
        }
        return all;
    }();
    return blocks;
}
