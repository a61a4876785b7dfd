#pragma once

#include "game/player/CharData.h"
#include "game/player/Item.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

// A date as the save file keeps it: 100 ns ticks since 0001-01-01 00:00 in the
// low 62 bits and the kind (0 unspecified, 1 universal, 2 local) in the top two.
struct SaveDate {
  std::uint64_t bits = 0;

  static constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << 62) - 1;
  // 9999-12-31 23:59:59.9999999, the last date the file format allows.
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

  std::int64_t Ticks() const { return static_cast<std::int64_t>(bits & kTicksMask); }
  int Kind() const { return static_cast<int>(bits >> 62); }
  static SaveDate FromTicks(std::int64_t ticks, int kind) {
    return SaveDate{(static_cast<std::uint64_t>(ticks) & kTicksMask) |
                    (static_cast<std::uint64_t>(kind & 3) << 62)};
  }
  bool operator==(const SaveDate&) const = default;
};

// The whole state of a player. One live instance (UserData::data) is shared by
// every scene; it is written whole to the save file.
class UserData {
 public:
  // Gives the code of the stage after a stage, in table order.
  using NextStageFn = std::function<int(int)>;

  int saveVersion = 0;
  std::map<int, CharData> dicEquipCharacters;  // party by hero index; present = open
  std::vector<int> clearStages;                // first-clear order, no repeats
  int lastItemId = 1;
  int bagSize = 0;
  int bagExtendsSize = 0;
  int lastStage = 111001;
  int leaderHero = 1;
  int pGold = 0;
  int pCash = 0;
  int timeTicket = 0;
  bool vibrate = true;
  bool quickBattle = true;
  bool autoUseTime = false;
  std::int64_t lastPlayedTime = 0;
  std::string lastUpdatedInCloud = "-- -- --";
  int pLive = 0;
  SaveDate next_live_time;  // zero: never set
  std::map<int, Item> dicHasItem;  // every owned item by item id
  // The store transactions whose goods this record holds, newest last. They are saved in
  // the same write as the goods, so a purchase the store delivers again is granted once.
  std::vector<std::string> grantedPurchases;

  // Not stored: set when loading found the save and its backup unreadable and
  // had to start a new game; the lobby tells the player and clears it.
  bool lostSaveOnLoad = false;
  // Not stored: set when the save was unreadable and its backup loaded instead, so the
  // progress since that backup is gone; the lobby tells the player once and clears it.
  bool loadedFromBackup = false;

  static std::unique_ptr<UserData> data;

  int gold() const { return pGold; }
  void gold(int value) { pGold = value < 0 ? 0 : value; }
  int cash() const { return pCash; }
  void cash(int value) { pCash = value < 0 ? 0 : value; }
  int live() const { return pLive; }
  void live(int value) { pLive = value; }

  int GetIdxById(int itemId) const;
  const Item& GetItem(int itemId) const;
  Item& GetItem(int itemId);
  bool IsEquipItemA(int itemId) const;
  int WhoEquipItem(int itemId) const;
  static int GetUpgrade(int itemId);
  int GetBagSize() const;
  bool IsBagFull() const;
  int GetEmptySizeOfBag() const;
  bool IsClearStage(int code) const;
  // Marks the stage cleared and opens the next one when it was the open one.
  void AddClearStage(int code);
  void AddClearStage(int code, const NextStageFn& nextStage);
  int NextId();
  static bool RevItem(int itemId);
  static bool IsOpenHero(int hero);
};

}  // namespace game
