#pragma once

#include "game/data/DataError.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace game {

using JsonRow = std::unordered_map<std::string, std::string>;

// Turns a table text (a JSON array of flat objects) into one string-to-string map per element,
// in order. Cells are text; a number cell is taken as its written text.
class JsonParser {
 public:
  // The rows, or what is wrong (row and column filled; the table name is the caller's).
  static std::variant<std::vector<JsonRow>, DataError> Read(std::string_view text);
  // The rows; empty, with the fault logged, when the text is not such an array.
  static std::vector<JsonRow> jsonArrayStringReader(std::string_view text);
};

}  // namespace game
