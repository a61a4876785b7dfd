#include "game/data/JsonParser.h"

#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

namespace game {

std::variant<std::vector<JsonRow>, DataError> JsonParser::Read(std::string_view text) {
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::parse_error& e) {
    return DataError{"", 0, "", std::string("not valid JSON (") + e.what() + ")"};
  }
  if (!doc.is_array()) return DataError{"", 0, "", "the table is not a JSON array"};
  std::vector<JsonRow> rows;
  rows.reserve(doc.size());
  int number = 0;
  for (const auto& element : doc) {
    ++number;
    if (!element.is_object()) return DataError{"", number, "", "the row is not a JSON object"};
    JsonRow row;
    for (const auto& [key, value] : element.items()) {
      if (value.is_string()) {
        row.emplace(key, value.get<std::string>());
      } else if (value.is_number()) {
        row.emplace(key, value.dump());
      } else {
        return DataError{"", number, key, "the cell is " + std::string(value.type_name()) + ", not text"};
      }
    }
    rows.push_back(std::move(row));
  }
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
