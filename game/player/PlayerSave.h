#pragma once

#include "game/player/NewGame.h"
#include "game/player/SaveFile.h"
#include "game/player/UserData.h"

#include <cstdint>
#include <memory>

namespace game {

// The record from the save file, or a new game when there is none to read. A
// new game made because the save was unreadable carries lostSaveOnLoad.
std::unique_ptr<UserData> LoadPlayer(SaveFile& file, const NewGameDefaults& defaults);

// Stores the seconds played and writes the whole record; false when nothing
// was written.
bool SavePlayer(SaveFile& file, UserData& record, std::int64_t playedSeconds);

}  // namespace game
