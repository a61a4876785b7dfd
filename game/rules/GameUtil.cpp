/*
 * Answers small questions about items, accessories, stages and heroes from the static tables and
 * the live player record. Two kinds of number come in: owned item ids, which are first turned into
 * a table index through the record, and table indexes, which go to the tables directly. Passing
 * one for the other looks up the wrong row, so check which a method takes. Nothing here changes
 * the record; ChangeIcon alone writes, to the sprite it is given.
 */
#include "game/rules/GameUtil.h"

#include "game/data/Const.h"
#include "game/data/ItemDic.h"
#include "game/data/ItemStage.h"
#include "game/player/UserData.h"
#include "game/ui/SuperHolder.h"
#include "game/ui/Util.h"
#include "engine/ui/UISprite.h"

#include <array>

namespace game {

namespace {

// Turns an owned id into its table index; -1 when no player record is loaded.
int DataIndexOf(int itemId) { return UserData::data ? UserData::data->GetIdxById(itemId) : -1; }

const ItemAcc& AccOf(int accId) { return ItemDic::dicItemAcc().Get(DataIndexOf(accId)); }

// A flat bonus hides the rate: flat 12 with rate 0.05 shows "12", while flat 0 shows the rate as a
// percentage.
std::string FlatOrRate(int flat, float rate) {
  if (flat > 0) return std::to_string(flat);
  return Util::ToDisplayPersent(rate);
}

}  // namespace

void GameUtil::ChangeIcon(eng::UISprite& stIcon, int itemIndex) {
  const ItemBase* row = ItemDic::dicItemsA().Find(itemIndex);
  if (!row || !SuperHolder::ins) return;
  const char type = ItemDic::GetItemType(itemIndex);
  if (type == Const::ITEM_TYPE_WEAPON) {
    stIcon.atlas = SuperHolder::ins->atlasWeapon;
  } else if (type == Const::ITEM_TYPE_ACC) {
    stIcon.atlas = SuperHolder::ins->atlasAcc;
  } else {
    // Leaving before the name is set keeps the sprite's atlas and name matched for kinds with no
    // atlas here.
    return;
  }
  stIcon.spriteName = row->iiconindex;
}

// The -1 test in these five getters comes before the lookup, so an empty accessory slot never
// reaches the table.
int GameUtil::GetAtk_Acc_Abs(int accId) { return accId == -1 ? 0 : AccOf(accId).iabsoluteatt; }
float GameUtil::GetAtk_Acc_Per(int accId) { return accId == -1 ? 0.0f : AccOf(accId).pabsoluteatt; }
int GameUtil::GetDef_Acc_Abs(int accId) { return accId == -1 ? 0 : AccOf(accId).iabsolutedef; }
float GameUtil::GetDef_Acc_Per(int accId) { return accId == -1 ? 0.0f : AccOf(accId).pabsolutedef; }
float GameUtil::GetBonusExp_Acc_Per(int accId) { return accId == -1 ? 0.0f : AccOf(accId).plastattexp; }

ItemType GameUtil::GetItemTypeById(int itemId) {
  switch (ItemDic::GetItemType(DataIndexOf(itemId))) {
    case Const::ITEM_TYPE_WEAPON: return ItemType::Weapon;
    case Const::ITEM_TYPE_ARMOR: return ItemType::Armor;
    case Const::ITEM_TYPE_ACC: return ItemType::Acc;
    default: return ItemType::Null;
  }
}

int GameUtil::GetItemClassById(int itemId) { return ItemDic::GetItemClassByIndex(DataIndexOf(itemId)); }

// Positive when the selected item is of the higher class: 5 against 3 gives 2. An item without a
// class counts as -1, so 3 against it gives 4.
int GameUtil::CompareItemClass(int _selectId, int _compareId) {
  return GetItemClassById(_selectId) - GetItemClassById(_compareId);
}

bool GameUtil::IsAccItem(int itemIndex) { return ItemDic::GetItemType(itemIndex) == Const::ITEM_TYPE_ACC; }

bool GameUtil::IsAccItemById(int id) { return IsAccItem(DataIndexOf(id)); }

bool GameUtil::IsMaxUpgrade(int itemId) {
  // With no record the answer is "at the maximum", the same as for kinds that cannot be upgraded.
  if (!UserData::data) return true;
  const Item& item = UserData::data->GetItem(itemId);
  switch (GetItemTypeById(itemId)) {
    case ItemType::Weapon:
    // The limit belongs to the table row, so it is looked up by item.index and not by the owned
    // id.
    case ItemType::Armor: return item.upgrade >= ItemDic::GetMaxUpgrade(item.index);
    default: return true;
  }
}

// Class 5 and above count as the maximum; the -1 of an item without a class does not.
bool GameUtil::IsMaxClass(int _itemId) { return GetItemClassById(_itemId) > 4; }

bool GameUtil::IsLastStage(int stageIndex) { return stageIndex == ItemStage::lastStageIndx(); }

// Takes a table index, unlike GetAtk_Acc_Abs, so it also works for an accessory the player does
// not own.
std::string GameUtil::GetAccAtkDisplay(int itemIndex) {
  const ItemAcc& acc = ItemDic::dicItemAcc().Get(itemIndex);
  return FlatOrRate(acc.iabsoluteatt, acc.pabsoluteatt);
}

std::string GameUtil::GetAccDefDisplay(int itemIndex) {
  const ItemAcc& acc = ItemDic::dicItemAcc().Get(itemIndex);
  return FlatOrRate(acc.iabsolutedef, acc.pabsolutedef);
}

std::string GameUtil::GetAccExpDisplay(int itemIndex) {
  return Util::ToDisplayPersent(ItemDic::dicItemAcc().Get(itemIndex).plastattexp);
}

std::string GameUtil::GetAccGoldDisplay(int itemIndex) {
  return Util::ToDisplayPersent(ItemDic::dicItemAcc().Get(itemIndex).plastattgold);
}

int GameUtil::JelliIdToHeroId(int jelliId) {
  // Indexed by colour 0 to 5. This must stay the inverse of kColourOfHero: colour 2 gives hero 6,
  // and hero 6 gives colour 2 again.
  static constexpr std::array<int, 6> kHeroOfColour = {1, 3, 6, 2, 5, 4};
  if (jelliId < 0 || jelliId > 5) return -1;
  return kHeroOfColour[static_cast<size_t>(jelliId)];
}

int GameUtil::HeroIdxToJelliId(int heroIdx) {
  static constexpr std::array<int, 6> kColourOfHero = {0, 3, 1, 5, 4, 2};
  // An unknown hero falls back to colour 1, which is hero 3's, so the result is always a valid
  // colour but does not prove the hero was valid.
  if (heroIdx < 1 || heroIdx > 6) return 1;
  return kColourOfHero[static_cast<size_t>(heroIdx - 1)];
}

bool GameUtil::HasSkillBlock(std::string_view contentName) {
  return contentName == "CrossBomb" || contentName == "SimpleBomb";
}

// Knows the same two names as HasSkillBlock and gives an empty string for others; a new bomb has
// to be added to both.
std::string GameUtil::GetNameSkillBlock(std::string_view contentName) {
  if (contentName == "CrossBomb") return "CrossBombSansa";
  if (contentName == "SimpleBomb") return "SimpleBombEmma";
  return "";
}

}  // namespace game
