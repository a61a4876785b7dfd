#pragma once

#include "game/player/UserData.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace game {

// The player record as JSON, every stored field in the save file's order; used
// by the save dump tool to show a save and to make one for support and tests.
nlohmann::ordered_json UserDataToJson(const UserData& record);

// Every field must be present with the right type; otherwise none, with the
// error naming the field.
std::optional<UserData> UserDataFromJson(const nlohmann::json& json, std::string& error);

}  // namespace game
