#include "readings/table/TableUnits.h"

// Each unit is defined in its own source file, Readings<first code point>.cpp.

std::span<const TableUnit* const> TableUnits() noexcept
{
    static constexpr std::array<const TableUnit*, 0> units = {
    };
    return units;
}
