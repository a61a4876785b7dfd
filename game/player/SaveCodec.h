#pragma once

#include "game/player/SaveFile.h"
#include "game/player/UserData.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace game {

// The library name our record classes are written under. Any library name is
// accepted on reading, so saves made by other editions load too.
extern const std::string_view kSaveLibraryName;

// The save file's bytes: 19 serialiser streams back to back, one per stored
// value, in the file's fixed order.
std::vector<std::uint8_t> EncodeUserData(const UserData& record);
// The same under another library name, as another edition would write it.
std::vector<std::uint8_t> EncodeUserDataAs(const UserData& record, std::string_view library);

// The record as the file holds it (the stored quick-battle flag included); a
// version of 0 or less ends the read after the first value. None, with the
// reader's error and byte offset, when the bytes are not a whole save.
std::optional<UserData> DecodeUserData(std::span<const std::uint8_t> bytes, SaveReadError& error);

}  // namespace game
