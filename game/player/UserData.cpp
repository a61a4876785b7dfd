#include "game/player/UserData.h"

#include "engine/core/StaticReset.h"
#include "engine/log/Log.h"
#include "game/data/Const.h"
#include "game/data/ItemStage.h"

#include <algorithm>

namespace game {

std::unique_ptr<UserData> UserData::data;

namespace {
// The live record is the running world's; the save on disk is what outlives it.
const eng::StaticReset kReset([] { UserData::data.reset(); });
}  // namespace

int UserData::GetIdxById(int itemId) const {
  auto it = dicHasItem.find(itemId);
  return it == dicHasItem.end() ? -1 : it->second.index;
}

// Callers pass owned ids only; a stray one is logged and answered with an empty
// item, so the game carries on.
const Item& UserData::GetItem(int itemId) const {
  auto it = dicHasItem.find(itemId);
  if (it != dicHasItem.end()) return it->second;
  eng::LogError("player owns no item with id {}", itemId);
  static const Item empty;
  return empty;
}

Item& UserData::GetItem(int itemId) {
  auto it = dicHasItem.find(itemId);
  if (it != dicHasItem.end()) return it->second;
  eng::LogError("player owns no item with id {}", itemId);
  static Item scratch;
  scratch = Item();
  return scratch;
}

bool UserData::IsEquipItemA(int itemId) const { return WhoEquipItem(itemId) != -1; }

int UserData::WhoEquipItem(int itemId) const {
  if (itemId == -1) return -1;
  for (const auto& [hero, ch] : dicEquipCharacters) {
    if (ch.equipWeaponId == itemId || ch.equipAcc1 == itemId) return hero;
  }
  return -1;
}

int UserData::GetUpgrade(int itemId) {
  if (!data) return 0;
  auto it = data->dicHasItem.find(itemId);
  return it == data->dicHasItem.end() ? 0 : it->second.upgrade;
}

// Capped, so a record stored past the bag's top size still reads as the top size.
int UserData::GetBagSize() const { return std::min(bagSize + bagExtendsSize, Const::BAG_MAX_SIZE); }

bool UserData::IsBagFull() const { return static_cast<int>(dicHasItem.size()) >= GetBagSize(); }

int UserData::GetEmptySizeOfBag() const {
  return std::max(0, GetBagSize() - static_cast<int>(dicHasItem.size()));
}

bool UserData::IsClearStage(int code) const {
  return std::find(clearStages.begin(), clearStages.end(), code) != clearStages.end();
}

void UserData::AddClearStage(int code) { AddClearStage(code, ItemStage::GetNextStage); }

void UserData::AddClearStage(int code, const NextStageFn& nextStage) {
  if (!IsClearStage(code)) clearStages.push_back(code);
  // The table's last stage is its own next stage, so the last one stays open.
  if (code == lastStage) lastStage = nextStage(code);
}

int UserData::NextId() { return ++lastItemId; }

bool UserData::RevItem(int itemId) {
  return data && data->dicHasItem.erase(itemId) > 0;
}

bool UserData::IsOpenHero(int hero) {
  return data && data->dicEquipCharacters.contains(hero);
}

}  // namespace game
