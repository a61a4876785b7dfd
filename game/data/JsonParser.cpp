/*
 * Copies the rows that JsonTableReader yields one at a time into maps that own their text.
 */
#include "game/data/JsonParser.h"

#include "engine/log/Log.h"
#include "game/data/JsonTableReader.h"


namespace game {

std::variant<std::vector<JsonRow>, DataError> JsonParser::Read(std::string_view text) {
  JsonTableReader reader(text);
  std::vector<JsonRow> rows;
  while (reader.Next()) {
    JsonRow row;
    // The copies are needed because the reader reuses its row store; a repeated key keeps its last
    // value.
    for (const auto& [key, value] : reader.row().cells) row.insert_or_assign(std::string(key), std::string(value));
    rows.push_back(std::move(row));
  }
  // A fault in a late row also discards the rows read before it.
  if (reader.error()) return *reader.error();
  return rows;
}

std::vector<JsonRow> JsonParser::jsonArrayStringReader(std::string_view text) {
  auto read = Read(text);
  if (auto* error = std::get_if<DataError>(&read)) {
    eng::LogError("JsonParser: {}", error->Message());
    return {};
  }
  return std::get<std::vector<JsonRow>>(std::move(read));
}

}  // namespace game
