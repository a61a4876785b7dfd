#pragma once

#include <string>

namespace game {

// Why a data table could not be loaded, and where: the resource path, the row (counted from 1
// in table order; 0 when the fault is not in one row) and the column (empty when none).
struct DataError {
  std::string table;
  int row = 0;
  std::string column;
  std::string problem;

  // One line for the player and the log, e.g.
  // data table "ItemInfo/arms", row 3, column "iatt": "12x" is not a whole number
  std::string Message() const;
};

}  // namespace game
