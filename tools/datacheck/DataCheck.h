#pragma once

#include "game/data/DataError.h"
#include "game/data/ItemTables.h"
#include "game/data/TableLoader.h"

#include <vector>

namespace datacheck {

// What the game's rules need of tables that already load: references that resolve, level
// tables that reach the cap, translation cells that are filled and keep their placeholders,
// and codes that follow the rules. Every finding, in table order.
std::vector<game::DataError> CheckItemTables(const game::ItemTables& tables);

// Loads and checks; a load fault is the one finding.
std::vector<game::DataError> CheckSource(const game::TextSource& source);

}  // namespace datacheck
