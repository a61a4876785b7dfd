/*
 * Checks that each weapon and accessory row leads to an existing icon file, and that ChangeIcon
 * picks the atlas by item kind. Both tests hand a bare sprite to ChangeIcon and read back its
 * atlas and sprite names, so nothing is drawn.
 */
#include "tests/game/lobby/InventoryFixture.h"

#include "engine/ui/UISprite.h"
#include "game/rules/GameUtil.h"
#include "game/ui/SuperHolder.h"

#include <filesystem>

namespace game::test {
namespace {

// Every weapon and accessory of the tables shows drawn art, not the missing-sprite mark.
TEST_F(InventoryFixture, EveryWeaponAndAccessoryHasItsIcon) {
  ASSERT_TRUE(SuperHolder::ins);
  // An icon is a file at root/atlas/name.svg, so a wrong atlas fails here as well as a wrong name.
  const std::filesystem::path root = world().resources().root();
  auto check = [&](int index) {
    eng::UISprite sprite;
    GameUtil::ChangeIcon(sprite, index);
    EXPECT_FALSE(sprite.spriteName.empty()) << index;
    EXPECT_TRUE(std::filesystem::exists(root / sprite.atlas / (sprite.spriteName + ".svg"))) << index;
  };
  for (const auto& [index, row] : ItemDic::dicWeaponA()) check(index);
  for (const auto& [index, row] : ItemDic::dicItemAcc()) check(index);
}

TEST_F(InventoryFixture, ChangeIconPicksTheAtlasByKindAndLeavesOthersAlone) {
  const int weapon = ItemDic::dicWeaponA().At(0).first;
  const int acc = ItemDic::dicItemAcc().At(0).first;
  struct Case {
    int index;
    std::string atlas, sprite;
  } cases[] = {
      {weapon, SuperHolder::ins->atlasWeapon, ItemDic::dicWeaponA().Get(weapon).iiconindex},
      {acc, SuperHolder::ins->atlasAcc, ItemDic::dicItemAcc().Get(acc).iiconindex},
      {-1, "Keep", "Same"},       // no row
      {123, "Keep", "Same"},      // too short for a kind
  };
  // When the table has armour, a real armour row takes the place of the -1 case; the expected
  // names stay the same.
  if (!ItemDic::dicArmorB().Empty()) cases[2].index = ItemDic::dicArmorB().At(0).first;  // armour: unchanged
  for (const Case& c : cases) {
    eng::UISprite sprite;
    // Marker values that show whether ChangeIcon wrote to the sprite or left it alone.
    sprite.atlas = "Keep";
    sprite.spriteName = "Same";
    GameUtil::ChangeIcon(sprite, c.index);
    EXPECT_EQ(sprite.atlas, c.atlas) << c.index;
    EXPECT_EQ(sprite.spriteName, c.sprite) << c.index;
  }
}

}  // namespace
}  // namespace game::test
