/*
 * Builds the text keys that order the bag and steps or decodes its sort settings. A key holds a
 * group digit, a seven-digit value and the data index, so plain character order gives the wanted
 * order. Every value is subtracted from kTop, which puts larger ones first.
 */
#include "game/lobby/InventorySort.h"

#include "game/data/Const.h"
#include "game/data/ItemDic.h"
#include "game/player/UserData.h"

#include <cstdio>
#include <iterator>

namespace game {

namespace {

// Zero padding to a fixed width makes character order agree with number order; unpadded, "10"
// would sort before "9".
std::string Seven(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%07d", value);
  return text;
}

// 0-based place of the item in the player's item map.
int PlaceInMap(const UserData& u, int itemId) {
  auto it = u.dicHasItem.find(itemId);
  return it == u.dicHasItem.end() ? 0 : static_cast<int>(std::distance(u.dicHasItem.begin(), it));
}

}  // namespace

std::string InventorySort::Key(int itemId, CategoryType category, SortingType sort) {
  const UserData* u = UserData::data.get();
  // "z_z" follows every key that starts with a digit, yet precedes "zz_PlusBag", because an
  // underscore sorts before a "z".
  if (itemId == -1 || !u || !u->dicHasItem.contains(itemId)) return "z_z";
  const int index = u->GetIdxById(itemId);
  const char type = ItemDic::GetItemType(index);
  const char wanted = category == CategoryType::Weapon ? Const::ITEM_TYPE_WEAPON : Const::ITEM_TYPE_ACC;
  std::string key = type == wanted ? "1_" : "2_";
  int value = kTop;
  switch (sort) {
    case SortingType::Class:
      // Class 5 gives 9999994 and class 3 gives 9999996, so the higher class comes first.
      if (const ItemBase* row = ItemDic::dicItemsA().Find(index)) value -= row->iclass;
      break;
    case SortingType::Power:
      // Items other than weapons, or without a weapon row, keep kTop and fall behind weapons with
      // a positive iatt in their group.
      if (const ItemArms* row = ItemDic::dicWeaponA().Find(index); row && type == Const::ITEM_TYPE_WEAPON)
        value -= row->iatt;
      break;
    case SortingType::Lastest:
      // A later place in the map gives a smaller value and so an earlier cell.
      value -= PlaceInMap(*u, itemId);
      break;
  }
  return key + Seven(value) + "_" + std::to_string(index);
}

SortingType InventorySort::Next(SortingType s) {
  switch (s) {
    case SortingType::Class: return SortingType::Power;
    case SortingType::Power: return SortingType::Lastest;
    case SortingType::Lastest: return SortingType::Class;
  }
  // Reached when the argument holds a number outside the enumeration, which an enum with a fixed
  // underlying type can do.
  return SortingType::Power;
}

CategoryType InventorySort::Next(CategoryType c) {
  return c == CategoryType::Weapon ? CategoryType::Acc : CategoryType::Weapon;
}

SortingType InventorySort::SortingOf(int stored) {
  if (stored >= 1 && stored <= 3) return static_cast<SortingType>(stored);
  return SortingType::Power;
}

CategoryType InventorySort::CategoryOf(int stored) {
  return stored == static_cast<int>(CategoryType::Acc) ? CategoryType::Acc : CategoryType::Weapon;
}

}  // namespace game
