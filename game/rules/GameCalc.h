#pragma once

#include "game/player/Item.h"
#include "game/rules/RulesTypes.h"

#include <string>
#include <vector>

namespace game {

// Stat, price and countdown arithmetic. Stats are computed in single precision
// with the roundings the screens and the battle expect.
class GameCalc {
 public:
  static HeroStats CalHeroAbility(const HeroStatInput& unit);
  static int CalHeroAbility_Atk(const HeroStatInput& unit);
  static int CalHeroAbility_Hp(const HeroStatInput& unit);
  static int CalHeroAbility_Def(const HeroStatInput& unit);
  // From the monster row of the unit's code.
  static HeroStats CalEnemyAbility(int monsterCode);

  // What an upgraded item adds; 0 before the first upgrade or for another kind.
  static int GetIncreaseAtk_ByUpgrade(const Item& item);
  static float GetIncreaseCri_ByUpgrade(const Item& item);
  static float GetIncreaseDodge_ByUpgrade(const Item& item);

  // Gold the listed owned items would sell for.
  static int GoldBySell(const std::vector<int>& sellItemIds);

  // "mm:ss" until the next heart refill; "00:00" when it is due.
  static std::string RemainHeartCharge();
};

}  // namespace game
