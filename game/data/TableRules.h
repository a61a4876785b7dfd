#pragma once

#include "game/data/DataError.h"
#include "game/data/ItemTables.h"

#include <vector>

namespace game {

// What the game's rules need of tables that already load: references that resolve, level
// tables that reach the cap, translation cells that are filled and keep their placeholders,
// and codes that follow the rules. Every finding, in table order; the data checker's list.
std::vector<DataError> CheckItemTables(const ItemTables& tables);

// The part of those checks without which the rules cannot run (a draw or a mix row missing, a
// translation table shorter than the texts the screens name, a hero table that stops before
// the cap, a starting level or a stage's reward class out of range). Start-up runs these: they
// are cheap, and the same findings as the checker's.
std::vector<DataError> CheckStartupTables(const ItemTables& tables);

}  // namespace game
