/*
 * Checks the numbers worked out for heroes, monsters and upgraded items, and the texts and lookups
 * for items. A test that needs a special row builds a new SmallTables set, adds the row and
 * installs the whole set, then makes owned items that point to it by data index. The expected
 * values depend on where the sums round up, round down or stop at a minimum.
 */
#include "tests/game/rules/RulesFixture.h"

#include "game/rules/GameCalc.h"
#include "game/rules/GameUtil.h"

namespace game::test {
namespace {

class HeroStatsTest : public RulesTest {
 protected:
  // Gives accessory rows with their own bonuses.
  int CustomAcc(int flat, float rate) {
    // Installing a new set leaves the record alone, so items given earlier keep working as long as
    // their index is in the new set too. Variant 9 keeps clear of the variants 1 and 2 already
    // there.
    ItemTables t = SmallTables();
    auto acc = std::make_shared<ItemAcc>();
    acc->idataindex = AccIdx(1, 9);
    acc->iclass = 1;
    acc->iabsoluteatt = flat;
    acc->pabsoluteatt = rate;
    t.dicItemAcc.Add(acc->idataindex, acc);
    // A row has to be in the table of its kind and in the table of all items, because both are
    // used for lookups.
    t.dicItemsA.Add(acc->idataindex, acc);
    auto weapon50 = std::make_shared<ItemArms>();
    weapon50->idataindex = WeaponIdx(1, 9);
    weapon50->iclass = 1;
    weapon50->iatt = 50;
    t.dicWeaponA.Add(weapon50->idataindex, weapon50);
    t.dicItemsA.Add(weapon50->idataindex, weapon50);
    ItemDic::Install(std::move(t));
    return Give(acc->idataindex);
  }
};

struct AtkCase {
  const char* name;
  int weaponIndex;  // 0: no weapon
  float increase;
  int accFlat;
  float accRate;
  bool withAcc;
  int expected;
};

TEST_F(HeroStatsTest, AttackRoundsInSinglePrecision) {
  // The weapon's share is rounded up before it joins the hero's 100 and the flat bonus, and the
  // accessory rate then multiplies the whole sum.
  const AtkCase cases[] = {
      // level 100, weapon 40 at 0.25 -> 50, +10 and 0.5: 1.5 x 160.
      {"the 240 case", WeaponIdx(1), 0.25f, 10, 0.5f, true, 240},
      {"bare hero", 0, 0.0f, 0, 0.0f, false, 100},
      {"weapon only", WeaponIdx(1), 0.0f, 0, 0.0f, false, 140},
      // 50 x 1.2 lies just above 60 in single precision.
      {"50 at 0.2 gives 61", WeaponIdx(1, 9), 0.2f, 0, 0.0f, false, 161},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Called even for a hero without accessory, because it also installs the weapon of attack 50
    // that the last case needs.
    int acc = CustomAcc(c.accFlat, c.accRate);
    // -1 stands for an empty slot, for the weapon as for the accessory.
    HeroStatInput unit{1, 1, -1, c.withAcc ? acc : -1};
    if (c.weaponIndex) unit.equipWeaponId = Give(c.weaponIndex, 1, c.increase);
    EXPECT_EQ(GameCalc::CalHeroAbility_Atk(unit), c.expected);
  }
}

TEST_F(HeroStatsTest, HitPointsDefenceAndMonsters) {
  int acc = Give(AccIdx(1));  // +5 and 0.25 defence
  HeroStats s = GameCalc::CalHeroAbility({1, 3, -1, acc});
  // Level 3 has 500 + 10 x 3 hit points, and the accessory adds none.
  EXPECT_EQ(s.maxHp, 530);
  EXPECT_EQ(s.def, 32);  // (20 + 5) x 1.25 = 31.25 -> 32

  ItemTables t = SmallTables();
  auto mob = std::make_shared<ItemNormalMonster>();
  mob->idataindex = 1110011;
  mob->iatt = 12;
  mob->idef = 3;
  mob->ihp = 900;
  t.dicNormalMonster.Add(mob->idataindex, mob);
  ItemDic::Install(std::move(t));
  // A monster's values come from its row unchanged.
  EXPECT_EQ(GameCalc::CalEnemyAbility(1110011), (HeroStats{12, 3, 900}));
}

TEST_F(HeroStatsTest, UpgradeBonuses) {
  Item fresh(1, WeaponIdx(1), 0);
  fresh.increaseAbility = 0.5f;
  // The stored increase counts only from the first upgrade on.
  EXPECT_EQ(GameCalc::GetIncreaseAtk_ByUpgrade(fresh), 0);  // not upgraded yet

  Item weapon(2, WeaponIdx(1), 2);
  weapon.increaseAbility = 0.33f;  // 0.33 x 40 = 13.2
  EXPECT_EQ(GameCalc::GetIncreaseAtk_ByUpgrade(weapon), 13);
  // The weapon's critical rate of 0.1 times 0.33.
  EXPECT_FLOAT_EQ(GameCalc::GetIncreaseCri_ByUpgrade(weapon), 0.033f);
  weapon.increaseAbility = -0.5f;
  // -0.5 x 40 would be -20, but an upgraded weapon adds at least 1.
  EXPECT_EQ(GameCalc::GetIncreaseAtk_ByUpgrade(weapon), 1);

  Item zero(3, WeaponIdx(1), 1);
  // Without any increase the product is 0, and the minimum of 0.01 applies. Dodge has the same
  // minimum.
  EXPECT_FLOAT_EQ(GameCalc::GetIncreaseCri_ByUpgrade(zero), 0.01f);
  Item armour(4, ArmorIdx(1), 1);
  EXPECT_FLOAT_EQ(GameCalc::GetIncreaseDodge_ByUpgrade(armour), 0.01f);
  EXPECT_EQ(GameCalc::GetIncreaseDodge_ByUpgrade(weapon), 0.0f);  // not armour
}

TEST_F(HeroStatsTest, AccessoryTextsAndItemQueries) {
  ItemTables t = SmallTables();
  auto acc = std::make_shared<ItemAcc>();
  acc->idataindex = AccIdx(3, 7);
  acc->iclass = 3;
  acc->pabsoluteatt = 0.15f;
  acc->iabsolutedef = 8;
  acc->plastattexp = 0.05f;
  acc->plastattgold = 0.2f;
  t.dicItemAcc.Add(acc->idataindex, acc);
  t.dicItemsA.Add(acc->idataindex, acc);
  ItemDic::Install(std::move(t));
  // This row sets only a rate for attack and only a flat number for defence. A rate is shown with
  // a percent sign and a flat bonus as it is.
  EXPECT_EQ(GameUtil::GetAccAtkDisplay(AccIdx(3, 7)), "15%");
  EXPECT_EQ(GameUtil::GetAccDefDisplay(AccIdx(3, 7)), "8");
  EXPECT_EQ(GameUtil::GetAccExpDisplay(AccIdx(3, 7)), "5%");
  EXPECT_EQ(GameUtil::GetAccGoldDisplay(AccIdx(3, 7)), "20%");

  int weapon = Give(WeaponIdx(2), 3);
  int armour = Give(ArmorIdx(5));
  int ring = Give(AccIdx(3, 7));
  EXPECT_EQ(GameUtil::GetItemTypeById(weapon), ItemType::Weapon);
  EXPECT_EQ(GameUtil::GetItemTypeById(armour), ItemType::Armor);
  EXPECT_EQ(GameUtil::GetItemTypeById(ring), ItemType::Acc);
  EXPECT_TRUE(GameUtil::IsAccItemById(ring));
  // The first item's class minus the second's: 5 - 2.
  EXPECT_EQ(GameUtil::CompareItemClass(armour, weapon), 3);
  EXPECT_TRUE(GameUtil::IsMaxUpgrade(weapon));  // imax 3
  EXPECT_FALSE(GameUtil::IsMaxUpgrade(armour));
  // An accessory counts as fully upgraded from the start, here at upgrade 0.
  EXPECT_TRUE(GameUtil::IsMaxUpgrade(ring));
  EXPECT_TRUE(GameUtil::IsMaxClass(armour));
  EXPECT_FALSE(GameUtil::IsMaxClass(weapon));
  EXPECT_TRUE(GameUtil::IsLastStage(111003));
  // An id of -1, an empty slot, simply gives no bonus.
  EXPECT_EQ(GameUtil::GetAtk_Acc_Abs(-1), 0);
  EXPECT_EQ(GameUtil::GetBonusExp_Acc_Per(ring), 0.05f);
}

}  // namespace
}  // namespace game::test
