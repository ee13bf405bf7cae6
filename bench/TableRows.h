// The reading table's literals as the loader blocks hold them: every block,
// in the order in which the Rubydata constructor runs them.
#pragma once

#include "readings/table/TableUnits.h"

#include <vector>

const std::vector<LoaderBlock>& TableRows();
