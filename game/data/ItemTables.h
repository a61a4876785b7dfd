#pragma once

#include "game/data/ItemRows.h"
#include "game/data/ItemStage.h"
#include "game/data/OrderedDic.h"

#include <string>
#include <vector>

namespace game {

// Every data table, loaded whole. ItemDic keeps the one the game uses; tools and tests load
// their own.
struct ItemTables {
  ItemTables();

  RowDic<ItemHeroDefault> dicHeroDefault;
  RowDic<ItemArmor> dicArmorB;
  RowDic<ItemArms> dicWeaponA;
  RowDic<ItemAcc> dicItemAcc;
  RowDic<ItemBase> dicItemsA;
  RowDic<ItemStage> dicStage;
  RowDic<ItemStage> dicStageByLevel;
  RowDic<ItemNormalMonster> dicNormalMonster;
  // Hero index -> level -> row.
  OrderedDic<int, RowDic<ItemHero>> dicHeros;
  RowDic<ItemGacha> dicGacha;
  RowDic<ItemMix> dicItemMix;
  int lastStageIndx = 0;

  // Starting goods of a new game.
  int idiamond = 0;
  int igold = 0;
  int iheart = 0;
  int isandglass = 0;
  int iequipmentinven = 0;

  // Language code -> texts by row number.
  OrderedDic<std::string, std::vector<std::string>> dicLng;
};

}  // namespace game
