/*
 * Joins place and problem into one line, skipping a row of 0 and an empty column.
 */
#include "game/data/DataError.h"

namespace game {

std::string DataError::Message() const {
  std::string out = "data table \"" + table + "\"";
  if (row > 0) out += ", row " + std::to_string(row);
  if (!column.empty()) out += ", column \"" + column + "\"";
  return out + ": " + problem;
}

}  // namespace game
