#pragma once

#include "game/data/OrderedDic.h"
#include "game/player/UserData.h"

#include <cstdint>
#include <string>

namespace eng {
class Settings;
class WallClock;
}  // namespace eng

namespace game {

// The board's own small profile beside the player record: booster counts by name and
// the best score per level. It lives in six entries of the settings store.
class UserProfile {
 public:
  // Dates in their 64-bit binary form: ticks in the low 62 bits, the kind on top
  // (1 universal, 0 unspecified).
  SaveDate lastSave;
  std::string name;
  int current_level = 1;
  SaveDate next_live_time;
  OrderedDic<std::string, int> inventory;
  OrderedDic<int, int> score;
  std::string img;  // not stored

  // The count of a booster, 0 when it was never stored.
  int Item(const std::string& itemName) const;
  // Adds the name when absent.
  void SetItem(const std::string& itemName, int count);
  int GetScore(int level_number) const;
  void SetScore(int level_number, int value);

  std::string ToString() const;
};

// The profile's settings-store entries and their text forms.
class UserProfileUtils {
 public:
  static constexpr const char* kName = "Profile_name";
  static constexpr const char* kCurrentLevel = "Profile_current_level";
  static constexpr const char* kLastSave = "Profile_last_save";
  static constexpr const char* kNextLiveTime = "Profile_next_live_time";
  static constexpr const char* kInventory = "Profile_inventory";
  static constexpr const char* kScore = "Profile_score";

  // In the running world's settings store, stamped with its clock.
  static void WriteProfileOnDevice(UserProfile& profile);
  static UserProfile ReadProfileFromDevice();

  // Sets lastSave to the clock's universal time, writes all six entries, saves the store.
  static void WriteProfile(UserProfile& profile, eng::Settings& settings, const eng::WallClock& clock);
  // A broken entry (a piece without ":", a number that does not parse, a repeated name
  // or level) is logged and skipped; the rest of the profile is kept.
  static UserProfile ReadProfile(eng::Settings& settings);

  static std::string InventoryText(const UserProfile& profile);
  static std::string ScoreText(const UserProfile& profile);
  // "MM/dd/yyyy HH:mm:ss" and "MM/dd/yyyy" of a stored date.
  static std::string DateTimeText(SaveDate date);
  static std::string ShortDateText(SaveDate date);
};

}  // namespace game
