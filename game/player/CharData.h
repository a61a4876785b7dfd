#pragma once

namespace game {

// One hero of the party. The member names are also the names stored in the save file.
struct CharData {
  int icharacterindex = 0;  // hero index 1 to 6
  int level = 0;
  int equipWeaponId = -1;  // item id of the held weapon, -1 none
  int equipAcc1 = -1;      // item id of the worn accessory, -1 none
  int exp = 0;             // experience within the current level

  CharData() = default;
  CharData(int hero, int heroLevel, int weaponId)
      : icharacterindex(hero), level(heroLevel), equipWeaponId(weaponId) {}

  bool operator==(const CharData&) const = default;
};

}  // namespace game
