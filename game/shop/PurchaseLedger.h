#pragma once

#include "game/player/UserData.h"

#include <cstddef>
#include <filesystem>
#include <string>

namespace game {

// The store transactions whose goods a player record holds. The ids live in the record
// and reach the disk in the same atomic write as the goods: a saved record that lists a
// transaction holds its goods, and one that does not list it does not. So a purchase the
// store delivers again (after a crash, a failed save or a late answer) is granted exactly
// once, and confirmed to the store only once the save shows it.
class PurchaseLedger {
 public:
  // A grant is confirmed right after its save, so an unconfirmed one is always among the
  // newest; older ids stay for the stores that deliver a confirmed purchase late.
  static constexpr std::size_t kKeepGranted = 64;
  // The granted-transactions file of earlier builds, read once into the record.
  static constexpr const char* kLegacyFileName = "purchases-granted.json";

  // Whether the store's transaction id can be kept: not empty, one line.
  static bool IsUsableId(const std::string& transactionId);
  static bool IsGranted(const UserData& record, const std::string& transactionId);
  // Adds the id as the newest and drops the oldest beyond kKeepGranted.
  static void Add(UserData& record, const std::string& transactionId);

  // Adds the ids an earlier build's file lists as granted (oldest first, before the
  // record's own); the number added. A missing file adds none; an unreadable one is
  // logged, set aside and adds none.
  static std::size_t ImportLegacyFile(const std::filesystem::path& file, UserData& record);
};

}  // namespace game
