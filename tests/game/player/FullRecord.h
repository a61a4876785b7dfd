#pragma once

#include "game/player/NewGame.h"
#include "game/player/UserData.h"

namespace game::testing {

// A record with every field away from its default and a long-played bag: six
// heroes, a world of cleared stages and a couple of hundred items.
inline UserData FullRecord(int items = 200) {
  UserData r;
  r.saveVersion = 1;
  for (int hero = 1; hero <= 6; ++hero) {
    CharData c(hero, 20 + hero, hero);
    c.equipAcc1 = hero % 2 == 0 ? 100 + hero : -1;
    c.exp = hero * 37;
    r.dicEquipCharacters[hero] = c;
  }
  for (int level = 1; level <= 75; ++level) r.clearStages.push_back(111000 + level);
  for (int id = 1; id <= items; ++id) {
    Item item(id, 1002000 + id % 40, id % 6);
    item.increaseAbility = 0.01f * static_cast<float>(id % 17);
    r.dicHasItem[id] = item;
  }
  r.lastItemId = items + 1;
  r.bagSize = 150;
  r.bagExtendsSize = 60;
  r.lastStage = 111076;
  r.leaderHero = 4;
  r.pGold = 2'000'000'123;
  r.pCash = 45'678;
  r.timeTicket = 9;
  r.vibrate = false;
  r.quickBattle = true;
  r.autoUseTime = true;
  r.pLive = 3;
  r.next_live_time = SaveDate::FromTicks(639'000'000'000'000'000, 2);
  r.lastPlayedTime = 12'345'678'901;
  r.lastUpdatedInCloud = "2026-12-26 11:00 · Ünïcødé ☆";
  return r;
}

// Starting goods and six heroes, each with weapon 1002000 + hero and a level
// unlike its index.
inline NewGameDefaults SixHeroDefaults() {
  NewGameDefaults d;
  d.iheart = 30;
  d.igold = 500;
  d.idiamond = 20;
  d.isandglass = 3;
  d.iequipmentinven = 40;
  for (int hero = 1; hero <= 6; ++hero) d.heroes.push_back({hero, hero % 3 + 1, 1002000 + hero});
  return d;
}

}  // namespace game::testing
