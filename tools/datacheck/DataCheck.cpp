#include "tools/datacheck/DataCheck.h"

#include "game/data/TableRules.h"

namespace datacheck {

// The game runs a part of the same checks at start-up; one set of functions serves both.
std::vector<game::DataError> CheckItemTables(const game::ItemTables& tables) { return game::CheckItemTables(tables); }

std::vector<game::DataError> CheckSource(const game::TextSource& source) {
  game::ItemTables tables;
  if (auto error = game::LoadItemTables(source, tables)) return {*error};
  return game::CheckItemTables(tables);
}

}  // namespace datacheck
