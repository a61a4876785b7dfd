#pragma once

#include "game/data/DataError.h"
#include "game/data/ItemTables.h"
#include "game/data/TableLoader.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

// The game's data tables, read once at start-up and never written after.
class ItemDic {
 public:
  static constexpr const char* RESOURCES_PATH = "ItemInfo/";
  static constexpr const char* LNG_KO = "KO";
  static constexpr const char* LNG_EN = "EN";
  static constexpr const char* LNG_JA = "JA";
  static constexpr const char* LNG_CS = "CS";
  static constexpr const char* LNG_CT = "CT";
  static constexpr const char* LNG_DE = "DE";
  static constexpr const char* LNG_IT = "IT";
  static constexpr const char* LNG_ES = "ES";
  static constexpr const char* LNG_FR = "FR";
  static constexpr const char* LNG_ID = "ID";
  static constexpr const char* LNG_PT = "PT-BR";
  static constexpr const char* LNG_VI = "VI";
  static constexpr const char* LNG_TR = "TR";
  static constexpr const char* LNG_TH = "TH";
  static constexpr const char* LNG_HI = "HI";
  static constexpr const char* LNG_RU = "RU";

  // Loads every table from the game's resources, once: after a success further calls do
  // nothing. A fault leaves the tables empty and comes back as the one error to show; start-up
  // stops on it.
  static std::optional<DataError> Init();
  static std::optional<DataError> Init(const TextSource& source);
  // Takes tables loaded elsewhere (tests, tools).
  static void Install(ItemTables tables);
  // Forgets the tables, so the next Init loads again.
  static void Reset();
  static bool initComplete();

  // The percent rule; a text that is no number gives 0 (logged).
  static float StringPerToFloat(std::string_view text);
  // The fourth character of the decimal text of a data index: '2' weapon, '3' armour,
  // '4' accessory; '\0' for an index of fewer than four digits.
  static char GetItemType(int dataIndex);
  // Class of a weapon, armour or accessory row by kind; -1 for another kind.
  static int GetItemClassByIndex(int dataIndex);
  // Main stat: armour idef, weapon iatt, 0 otherwise.
  static int GetSharp1(int dataIndex);
  // imax of a weapon or armour row, 0 otherwise.
  static int GetMaxUpgrade(int dataIndex);
  // The weapon's name in the current language, the armour's or accessory's name, else "".
  static std::string GetItemName(int dataIndex);
  // The highest level of a hero's level table (0 for an unknown hero): the level cap.
  static int GetMaxLevel(int heroIndex);

  static const ItemTables& tables();
  static const RowDic<ItemArmor>& dicArmorB() { return tables().dicArmorB; }
  static const RowDic<ItemArms>& dicWeaponA() { return tables().dicWeaponA; }
  static const RowDic<ItemAcc>& dicItemAcc() { return tables().dicItemAcc; }
  static const RowDic<ItemBase>& dicItemsA() { return tables().dicItemsA; }
  static const RowDic<ItemHeroDefault>& dicHeroDefault() { return tables().dicHeroDefault; }
  static const RowDic<ItemStage>& dicStage() { return tables().dicStage; }
  static const RowDic<ItemStage>& dicStageByLevel() { return tables().dicStageByLevel; }
  static const RowDic<ItemNormalMonster>& dicNormalMonster() { return tables().dicNormalMonster; }
  static const OrderedDic<int, RowDic<ItemHero>>& dicHeros() { return tables().dicHeros; }
  static const RowDic<ItemGacha>& dicGacha() { return tables().dicGacha; }
  static const RowDic<ItemMix>& dicItemMix() { return tables().dicItemMix; }
  static const OrderedDic<std::string, std::vector<std::string>>& dicLng() { return tables().dicLng; }
  static int idiamond() { return tables().idiamond; }
  static int igold() { return tables().igold; }
  static int iheart() { return tables().iheart; }
  static int isandglass() { return tables().isandglass; }
  static int iequipmentinven() { return tables().iequipmentinven; }
  // The level table of one hero; an unknown hero is logged and gets an empty table.
  static const RowDic<ItemHero>& HeroLevels(int heroIndex);
};

}  // namespace game
