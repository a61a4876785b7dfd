#pragma once

#include <cstdint>

namespace game {

// The kind of a weapon draw; the number in brackets is how many items it gives.
enum class GambleType : int32_t { Null = 0, Weapon1 = 1, Weapon5 = 2, Armor1 = 3, Armor5 = 4 };

// The kind of an owned item.
enum class ItemType : int32_t { Null = 0, Weapon = 1, Armor = 2, Acc = 3 };

// What a shop entry gives or costs.
enum class GoodsType : int32_t { Cash = 0, Diamond = 1, Gold = 2, Heart = 3, Sandglass = 4 };

// What a hero's or monster's battle unit is built from.
struct HeroStatInput {
  int icharacterindex = 0;  // hero index, or monster code
  int level = 0;
  int equipWeaponId = -1;  // owned item ids, -1 none
  int equipAcc = -1;
};

// What a battle unit receives.
struct HeroStats {
  int atk = 0;
  int def = 0;
  int maxHp = 0;
  bool operator==(const HeroStats&) const = default;
};

// One hero's line on the stage-clear result.
struct UiResultData {
  int heroId = 0;
  int lv = 0;   // level before the gain
  int exp = 0;  // experience before the gain
  int gainExp = 0;
  int bonusExp = 0;
  bool operator==(const UiResultData&) const = default;
};

}  // namespace game
