/*
 * Turns a hero index into sprite names through a single table with a row per hero. The public
 * getters differ just in the field they pick, so the rule for unlisted indices sits in SpritesOf
 * alone.
 */
#include "game/data/Const.h"

namespace game {

namespace {

struct HeroSprites {
  std::string_view plain, small, hit, dead, sub;
};

// Rows follow the HERO_INDEX_ constants in order, starting from 1; moving a row gives a hero
// another's sprites.
const HeroSprites& SpritesOf(int hero) {
  static const std::array<HeroSprites, 6> kSprites = {{
      {Const::ICON_NAME_VIOLET, Const::ICON_NAME_VIOLET_SMALL, Const::ICON_NAME_VIOLET_HIT,
       Const::ICON_NAME_VIOLET_DEAD, Const::ICON_NAME_VIOLET_SUB},
      {Const::ICON_NAME_ELY, Const::ICON_NAME_ELY_SMALL, Const::ICON_NAME_ELY_HIT, Const::ICON_NAME_ELY_DEAD,
       Const::ICON_NAME_ELY_SUB},
      {Const::ICON_NAME_IEYAN, Const::ICON_NAME_IEYAN_SMALL, Const::ICON_NAME_IEYAN_HIT,
       Const::ICON_NAME_IEYAN_DEAD, Const::ICON_NAME_IEYAN_SUB},
      {Const::ICON_NAME_EMMA, Const::ICON_NAME_EMMA_SMALL, Const::ICON_NAME_EMMA_HIT, Const::ICON_NAME_EMMA_DEAD,
       Const::ICON_NAME_EMMA_SUB},
      {Const::ICON_NAME_SANSA, Const::ICON_NAME_SANSA_SMALL, Const::ICON_NAME_SANSA_HIT,
       Const::ICON_NAME_SANSA_DEAD, Const::ICON_NAME_SANSA_SUB},
      {Const::ICON_NAME_CHLOE, Const::ICON_NAME_CHLOE_SMALL, Const::ICON_NAME_CHLOE_HIT,
       Const::ICON_NAME_CHLOE_DEAD, Const::ICON_NAME_CHLOE_SUB},
  }};
  // Hero 4 reads row 3. Indices such as 0, -1 and 7 read row 0, as hero 1 does, which keeps the
  // subscript inside the array.
  return kSprites[hero >= 2 && hero <= 6 ? static_cast<size_t>(hero - 1) : 0];
}

}  // namespace

std::string_view Const::GetHeroIconName(int heroIndex) { return SpritesOf(heroIndex).plain; }
std::string_view Const::GetHeroIconNameSmall(int heroIndex) { return SpritesOf(heroIndex).small; }
std::string_view Const::GetHeroIconHitName(int heroIndex) { return SpritesOf(heroIndex).hit; }
std::string_view Const::GetHeroDeadIconName(int herIdx) { return SpritesOf(herIdx).dead; }
std::string_view Const::GetSubFace(int heroIdx) { return SpritesOf(heroIdx).sub; }

}  // namespace game
