/*
 * Builds the starting state of a game in two steps: the data tables are first copied into a plain
 * NewGameDefaults, then that is stamped onto a record. ApplyNewGame() therefore reads no tables
 * itself and works with whatever defaults it is given.
 */
#include "game/player/NewGame.h"

#include "engine/log/Log.h"
#include "game/data/ItemDic.h"

namespace game {

NewGameDefaults NewGameDefaults::FromTables() {
  NewGameDefaults d;
  d.iheart = ItemDic::iheart();
  d.igold = ItemDic::igold();
  d.idiamond = ItemDic::idiamond();
  d.isandglass = ItemDic::isandglass();
  d.iequipmentinven = ItemDic::iequipmentinven();
  for (int hero = 1; hero <= 6; ++hero) {
    const ItemHeroDefault* row = ItemDic::dicHeroDefault().Find(hero);
    if (!row) {
      // A missing row drops just this hero; the loop goes on, so the list can hold fewer than six
      // entries.
      eng::LogError("data table \"herodefault\" has no row for hero {}; the hero starts closed",
                    hero);
      continue;
    }
    d.heroes.push_back({row->icharacterindex, row->ilevel, row->iarms});
  }
  return d;
}

void ApplyNewGame(UserData& record, const NewGameDefaults& defaults) {
  // Setting saveVersion to 1 below makes a second call on the same record do nothing.
  if (record.saveVersion > 0) return;
  record.next_live_time = SaveDate{};
  record.saveVersion = 1;
  record.live(defaults.iheart);
  record.gold(defaults.igold);
  record.cash(defaults.idiamond);
  record.timeTicket = defaults.isandglass;
  record.lastItemId = 1;
  record.bagSize = defaults.iequipmentinven;
  record.bagExtendsSize = 0;
  record.lastStage = 111001;
  record.clearStages.clear();
  record.leaderHero = 1;
  record.dicEquipCharacters.clear();
  record.dicHasItem.clear();
  record.lastPlayedTime = 0;
  for (const auto& hero : defaults.heroes) {
    // The weapon takes the current lastItemId before NextId() is called, so the first hero's
    // weapon gets id 1. The hero then refers to the weapon by that item id, not by its data index.
    Item weapon(record.lastItemId, hero.iarms, 0);
    record.dicHasItem[weapon.id] = weapon;
    record.NextId();
    record.dicEquipCharacters[hero.icharacterindex] =
        CharData(hero.icharacterindex, hero.ilevel, weapon.id);
  }
  record.lastUpdatedInCloud = "-- -- --";
}

}  // namespace game
