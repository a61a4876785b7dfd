#pragma once

#include "game/rules/RulesTypes.h"

#include <string>
#include <string_view>

namespace eng {
class UISprite;
}

namespace game {

// Small item, accessory and hero queries the rules and the screens share. Item
// ids are owned ids of the live player record; -1 means none.
class GameUtil {
 public:
  // Accessory bonuses of a worn accessory; 0 for -1.
  static int GetAtk_Acc_Abs(int accId);
  static float GetAtk_Acc_Per(int accId);
  static int GetDef_Acc_Abs(int accId);
  static float GetDef_Acc_Per(int accId);
  static float GetBonusExp_Acc_Per(int accId);

  // By the fourth character of the item's data index.
  static ItemType GetItemTypeById(int itemId);
  // -1 for an item that is no weapon, armour or accessory.
  static int GetItemClassById(int itemId);
  static int CompareItemClass(int _selectId, int _compareId);
  static bool IsAccItem(int itemIndex);
  static bool IsAccItemById(int id);
  static bool IsBadItemCode(int itemCode) { return itemCode == -1; }
  // True for every kind but weapons and armour, which stop at their row's imax.
  static bool IsMaxUpgrade(int itemId);
  static bool IsMaxClass(int _itemId);
  static bool IsLastStage(int stageIndex);

  // Shows the row's icon from the shared weapon or accessory atlas; any other kind, or a
  // row that is not in the tables, leaves the sprite as it is.
  static void ChangeIcon(eng::UISprite& stIcon, int itemIndex);

  // Texts of the item screens.
  static std::string GetAccAtkDisplay(int itemIndex);
  static std::string GetAccDefDisplay(int itemIndex);
  static std::string GetAccExpDisplay(int itemIndex);
  static std::string GetAccGoldDisplay(int itemIndex);

  // Chip colour <-> hero.
  static int JelliIdToHeroId(int jelliId);
  static int HeroIdxToJelliId(int heroIdx);

  // The bombs a hero skill makes.
  static bool HasSkillBlock(std::string_view contentName);
  static std::string GetNameSkillBlock(std::string_view contentName);
};

}  // namespace game
