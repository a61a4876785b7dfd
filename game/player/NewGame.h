#pragma once

#include "game/player/UserData.h"

#include <vector>

namespace game {

// What a new game starts with, as the data tables give it.
struct NewGameDefaults {
  struct Hero {
    int icharacterindex = 0;
    int ilevel = 1;
    int iarms = 0;  // data index of the weapon the hero starts with
  };
  int iheart = 0;
  int igold = 0;
  int idiamond = 0;
  int isandglass = 0;
  int iequipmentinven = 0;
  std::vector<Hero> heroes;  // heroes 1 to 6 in order

  // From the loaded tables: the starting goods and each hero's default row.
  static NewGameDefaults FromTables();
};

// Fills a record with the new-game defaults; a record of a version above 0 is
// left as it is.
void ApplyNewGame(UserData& record, const NewGameDefaults& defaults);

}  // namespace game
