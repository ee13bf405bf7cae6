/*
 * Gathers the 21 table units into one fixed array in code-point order and runs each unit's loader
 * blocks through AppendBlock with the same object.
 */
#include "readings/table/TableUnits.h"

// Each unit is defined in its own source file, Readings<first code point>.cpp.
extern const TableUnit TableUnit4E00;
// The names step by 0x3E8, that is 1,000 code points, as ten blocks of 100 rows per unit give:
// 0x4E00 + 0x3E8 = 0x51E8.
extern const TableUnit TableUnit51E8;
extern const TableUnit TableUnit55D0;
extern const TableUnit TableUnit59B8;
extern const TableUnit TableUnit5DA0;
extern const TableUnit TableUnit6188;
extern const TableUnit TableUnit6570;
extern const TableUnit TableUnit6958;
extern const TableUnit TableUnit6D40;
extern const TableUnit TableUnit7128;
extern const TableUnit TableUnit7510;
extern const TableUnit TableUnit78F8;
extern const TableUnit TableUnit7CE0;
extern const TableUnit TableUnit80C8;
extern const TableUnit TableUnit84B0;
extern const TableUnit TableUnit8898;
extern const TableUnit TableUnit8C80;
extern const TableUnit TableUnit9068;
extern const TableUnit TableUnit9450;
extern const TableUnit TableUnit9838;
extern const TableUnit TableUnit9C20;

std::span<const TableUnit* const> TableUnits() noexcept
{
    // Addresses of the extern units are constant expressions, so the array is built at compile
    // time; being static, it outlives the call and the returned span stays valid.
    static constexpr std::array<const TableUnit*, 21> units = {
        &TableUnit4E00, &TableUnit51E8, &TableUnit55D0, &TableUnit59B8, &TableUnit5DA0, &TableUnit6188, &TableUnit6570,
        &TableUnit6958, &TableUnit6D40, &TableUnit7128, &TableUnit7510, &TableUnit78F8, &TableUnit7CE0, &TableUnit80C8,
        &TableUnit84B0, &TableUnit8898, &TableUnit8C80, &TableUnit9068, &TableUnit9450, &TableUnit9838, &TableUnit9C20,
    };
    return units;
}

void RunLoaderBlocks(Rubydata& object)
{
    // Units in array order and blocks in index order, so the strings reach the list in code-point
    // order.
    for (const TableUnit* unit : TableUnits()) {
        for (const LoaderBlock block : *unit) {
            AppendBlock(object, block);
        }
    }
}
