/*
 * Checks the item tables through ItemDic's static accessors, and the rules built on them: lookups
 * by item code, texts by language, experience, stage order and clear rewards. The TEST_F cases
 * start from tables that the shared fixture has already loaded, while the plain TEST cases empty
 * or fill them by hand. The tables are static and outlive a test, so the plain cases leave them
 * empty. The last test gives Init no reader, so the data comes from the resources of a running
 * HeadlessHost.
 */
#include "game/data/ItemDic.h"
#include "game/data/ItemStage.h"
#include "game/data/Msg.h"
#include "tests/game/DataFixtures.h"

#include "engine/log/Log.h"
#include "engine/platform/HeadlessHost.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using ItemDicTables = test::LoadedTables;

TEST_F(ItemDicTables, TablesLoadInTableOrderWithTheirColumns) {
  EXPECT_TRUE(ItemDic::initComplete());
  ASSERT_EQ(ItemDic::dicHeroDefault().Count(), 6u);
  std::vector<int> heroes;
  // Iteration must follow the rows of the table, so the keys are compared as a list with its order
  // and not as a set.
  for (const auto& [hero, row] : ItemDic::dicHeroDefault()) heroes.push_back(hero);
  EXPECT_EQ(heroes, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(ItemDic::dicHeroDefault().Get(2).scharactername, "Ely");
  // The combined table holds the weapons, armour and accessories together. The sum only fits if no
  // code occurs in two of the three.
  EXPECT_EQ(ItemDic::dicItemsA().Count(),
            ItemDic::dicWeaponA().Count() + ItemDic::dicArmorB().Count() + ItemDic::dicItemAcc().Count());
  const auto& weapon = ItemDic::dicWeaponA().Get(1002004);
  EXPECT_EQ(weapon.iclass, 2);
  // An exact comparison: the loaded value must be the very float that the literal gives, with no
  // rounding error from a conversion.
  EXPECT_EQ(weapon.pcritical, 0.05f);
  EXPECT_EQ(weapon.infoType, InfoType::Weapone);
  EXPECT_EQ(ItemDic::dicArmorB().Get(1003001).pdodge, 0.5f);  // a plain float stays as it is
  const auto& ring = ItemDic::dicItemAcc().Get(1004002);
  EXPECT_EQ(ring.itype, 4);
  EXPECT_EQ(ring.pabsoluteatt, 0.15f);
  EXPECT_EQ(ring.pabsolutedef, 0.02f);
  EXPECT_EQ(ring.plastattgold, 0.12f);
  EXPECT_EQ(ring.plastattexp, 0.07f);
  // Addresses are compared, not values: the combined table must share the accessory's row instead
  // of holding a copy. The cast gives the base part of the row, which is what that table hands
  // out.
  EXPECT_EQ(&ItemDic::dicItemsA().Get(1004002), static_cast<const ItemBase*>(&ring));
  EXPECT_EQ(ItemDic::dicItemMix().Get(1).pmixfail, 0.12f);
  EXPECT_EQ(ItemDic::dicItemMix().Get(1).pprobability1, 0.0f);
  EXPECT_EQ(ItemDic::dicGacha().Get(99072004).pclass2, 0.3f);
  // Only the first row of the starting goods counts.
  EXPECT_EQ(ItemDic::igold(), 5000);
  EXPECT_EQ(ItemDic::iequipmentinven(), 40);
  EXPECT_EQ(ItemDic::dicLng().Count(), 16u);
  // At goes by position and gives a pair of key and row, whereas Get goes by key.
  EXPECT_EQ(ItemDic::dicLng().At(10).first, "PT-BR");
}

TEST_F(ItemDicTables, KindLookupsGoByTheFourthCharacter) {
  // The kind is a character of the code written as text: in 1002001 the fourth is '2', a weapon.
  EXPECT_EQ(ItemDic::GetItemType(1002001), '2');
  // Three digits have no fourth character, so the answer is the null character.
  EXPECT_EQ(ItemDic::GetItemType(123), '\0');
  // As text, "-1234" would have '3' in fourth place; a negative code must still give no kind.
  EXPECT_EQ(ItemDic::GetItemType(-1234), '\0');
  // Weapon, armour, accessory: each only in its own table.
  EXPECT_EQ(ItemDic::GetItemClassByIndex(1002007), 5);
  EXPECT_EQ(ItemDic::GetSharp1(1002007), 56);
  EXPECT_EQ(ItemDic::GetMaxUpgrade(1002007), 10);
  EXPECT_EQ(ItemDic::GetItemClassByIndex(1003001), 2);
  EXPECT_EQ(ItemDic::GetSharp1(1003001), 12);
  EXPECT_EQ(ItemDic::GetMaxUpgrade(1003001), 4);
  EXPECT_EQ(ItemDic::GetItemName(1003001), "Plate");
  EXPECT_EQ(ItemDic::GetItemClassByIndex(1004003), 2);
  EXPECT_EQ(ItemDic::GetSharp1(1004003), 0);
  EXPECT_EQ(ItemDic::GetMaxUpgrade(1004003), 0);
  EXPECT_EQ(ItemDic::GetItemName(1004003), "Ring 2");
  // Other kind characters answer without a lookup.
  for (int code : {1001001, 1005001}) {
    // The fourth characters here are '1' and '5', which belong to none of the three tables. The
    // class is then -1, which differs from the 0 that a missing row of a known kind gives.
    EXPECT_EQ(ItemDic::GetItemClassByIndex(code), -1);
    EXPECT_EQ(ItemDic::GetSharp1(code), 0);
    EXPECT_EQ(ItemDic::GetMaxUpgrade(code), 0);
    EXPECT_EQ(ItemDic::GetItemName(code), "");
  }
}

TEST_F(ItemDicTables, AMissingKeyIsLoggedWithTableAndKeyAndGivesAnEmptyRow) {
  eng::LogCapture log;
  // The fourth character of 1002999 is '2', so the weapon table is really searched, and the class
  // 0 comes from the empty row.
  EXPECT_EQ(ItemDic::GetItemClassByIndex(1002999), 0);
  EXPECT_TRUE(log.Contains(spdlog::level::err, "\"ItemInfo/arms\" has no row with key 1002999"));
  // Find is the way to ask whether a key exists: it gives null, where the lookup above answers
  // with an empty row.
  EXPECT_EQ(ItemDic::dicWeaponA().Find(1002999), nullptr);
}

TEST_F(ItemDicTables, RowsOfAClassKeepTableOrder) {
  auto first = ItemArms::GetAllItemByClass(1);
  // The size is asserted because the next lines index into the list.
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[0]->idataindex, 1002001);
  EXPECT_EQ(first[2]->idataindex, 1002003);
  EXPECT_TRUE(ItemArms::GetAllItemByClass(6).empty());
  EXPECT_EQ(ItemArmor::GetAllItemByClass(2).size(), 1u);
  EXPECT_EQ(ItemAcc::GetAllItemByClass(5).size(), 1u);
}

TEST_F(ItemDicTables, InitTwiceKeepsTheLoadedTables) {
  int reads = 0;
  auto counting = test::GoodTables();
  // Wraps the good reader and counts its calls, which shows whether Init read anything at all.
  auto error = ItemDic::Init([&](const std::string& path) {
    ++reads;
    return counting(path);
  });
  EXPECT_FALSE(error);
  // With the tables in place Init returns without an error before it asks for a single resource.
  // Loading other data therefore needs a Reset first.
  EXPECT_EQ(reads, 0);
  EXPECT_EQ(ItemDic::dicStage().Count(), 4u);
}

TEST_F(ItemDicTables, WeaponTextsAreKoreanOnlyWhileRowZeroReadsKO) {
  // The row is fetched once and kept across the language change below. Its texts are chosen at
  // each call, so the same row answers first in Korean and then in English.
  const auto& weapon = ItemDic::dicWeaponA().Get(1002001);
  ASSERT_EQ(LngKit::currentLanguage(), "KO");
  EXPECT_EQ(weapon.sitemname(), "검0");
  EXPECT_EQ(weapon.sdescription(), "공격력 #1");
  EXPECT_EQ(ItemDic::GetItemName(1002001), "검0");
  LngKit::SetLng("EN");
  EXPECT_EQ(weapon.sitemname(), "Sword 0");
  EXPECT_EQ(weapon.sdescription(), "Attack #1");
  // Through the base, the description is the weapon's own.
  EXPECT_EQ(ItemDic::dicItemsA().Get(1002001).sdescription(), "Attack #1");
}

TEST_F(ItemDicTables, ExperienceUsesHeroOnesCurveClamped) {
  EXPECT_EQ(ItemHero::GetExpMax(2), 200);
  // Level 2 needs 200 points, so 50 of them are 50 / 200 = 0.25.
  EXPECT_FLOAT_EQ(ItemHero::CalcExpPersent(2, 50), 0.25f);
  EXPECT_EQ(ItemHero::CalcExpPersent(2, 0), 0.0f);
  // 999 / 200 would be almost 5 and is cut to 1; the -5 below is raised to 0 in the same way.
  EXPECT_EQ(ItemHero::CalcExpPersent(2, 999), 1.0f);
  EXPECT_EQ(ItemHero::CalcExpPersent(2, -5), 0.0f);
  EXPECT_EQ(ItemDic::GetMaxLevel(1), 3);
  EXPECT_EQ(ItemDic::GetMaxLevel(6), 3);
  // The hero table ends at 6, and a hero without a row has the maximum level 0.
  EXPECT_EQ(ItemDic::GetMaxLevel(7), 0);
}

TEST_F(ItemDicTables, StageQueriesFollowTableOrder) {
  EXPECT_EQ(ItemStage::lastStageIndx(), 111004);
  EXPECT_EQ(ItemStage::GetNextStage(111001), 111002);
  // The last stage is its own successor, so a caller can't step past the end. A code that is not
  // in the table also leads to the last stage.
  EXPECT_EQ(ItemStage::GetNextStage(111004), 111004);
  EXPECT_EQ(ItemStage::GetNextStage(999999), 111004);
  EXPECT_EQ(ItemStage::GetBossList(3), (std::vector<int>{5, 7}));
  EXPECT_EQ(ItemStage::GetBossList(4).size(), 6u);
  // The fixture has four stages, so 5 and 0 lie just outside on either side and give an empty
  // list; GetByLevel gives null for the same two.
  EXPECT_TRUE(ItemStage::GetBossList(5).empty());
  EXPECT_TRUE(ItemStage::GetBossList(0).empty());
  EXPECT_EQ(ItemStage::GetByLevel(0), nullptr);
  EXPECT_EQ(ItemStage::GetByLevel(5), nullptr);
  ASSERT_NE(ItemStage::GetByLevel(2), nullptr);
  EXPECT_EQ(ItemStage::GetByLevel(2)->istageindex, 111002);
  EXPECT_EQ(ItemStage::Get(111003).level, 3);
  EXPECT_EQ(ItemStage::Get(111003).irewardItem, 3);
}

TEST_F(ItemDicTables, ClearRewardsSwitchOnFirstClear) {
  std::vector<int> cleared;
  // Without a list of cleared stages there is no reward at all, which is not the same as an empty
  // list.
  EXPECT_EQ(ItemStage::GetGoldOfStageClear(111002, nullptr), 0);
  EXPECT_EQ(ItemStage::GetExpOfStageClear(111002, nullptr), 0);
  // An empty list makes this the first clear, worth 101 gold. Once 111002 is in the list, the same
  // call gives the repeat reward of 11.
  EXPECT_EQ(ItemStage::GetGoldOfStageClear(111002, &cleared), 101);
  EXPECT_EQ(ItemStage::GetExpOfStageClear(111002, &cleared), 51);
  cleared.push_back(111002);
  EXPECT_EQ(ItemStage::GetGoldOfStageClear(111002, &cleared), 11);
  EXPECT_EQ(ItemStage::GetExpOfStageClear(111002, &cleared), 6);
  // Only the stage's own code counts: 111003 is not in the list and still pays its first reward.
  EXPECT_EQ(ItemStage::GetGoldOfStageClear(111003, &cleared), 102);
}

TEST(ItemStageEmpty, NextStageOfAnEmptyTableIsMinusOne) {
  ItemDic::Reset();
  // Only an empty table gives -1; with rows present, even an unknown code gets the last stage.
  EXPECT_EQ(ItemStage::GetNextStage(111001), -1);
  EXPECT_TRUE(ItemStage::GetBossList(1).empty());
}

TEST(ItemStageLast, LastCodeOfSeventyFiveStagesIsLevelSeventyFive) {
  ItemTables tables;
  for (int level = 1; level <= 75; ++level) {
    auto stage = std::make_shared<ItemStage>();
    stage->level = level;
    stage->istageindex = ItemStage::CodeOfLevel(level);
    tables.dicStage.Add(stage->istageindex, stage);
    // The tables are built by hand here, so the last code has to be kept up to date as well. After
    // the loop it is that of level 75, 111075.
    tables.lastStageIndx = stage->istageindex;
  }
  ItemDic::Install(std::move(tables));
  EXPECT_EQ(ItemStage::lastStageIndx(), 111075);
  EXPECT_EQ(ItemStage::GetNextStage(111074), 111075);
  ItemDic::Reset();
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(ItemDicInWorld, LoadsTheTablesThroughTheWorldsResources) {
  // Tables left over from an earlier test would make Init return at once, and the host's resources
  // would go unread.
  ItemDic::Reset();
  {
    eng::HeadlessHost host({.assetsRoot = test::DataFixtures() / "good"});
    EXPECT_FALSE(ItemDic::Init());
    EXPECT_EQ(ItemDic::dicStage().Count(), 4u);
  }
  // The good tables must go, or the second Init would keep them and report no error.
  ItemDic::Reset();
  eng::HeadlessHost host({.assetsRoot = test::DataFixtures() / "broken" / "bad-number"});
  auto error = ItemDic::Init();
  ASSERT_TRUE(error);
  // This folder has no hero table of its own, so the missing resource is what gets reported and
  // not the bad number the folder is named for.
  EXPECT_EQ(error->Message(), "data table \"ItemInfo/herodefault\": the resource is missing");
  ItemDic::Reset();
}

}  // namespace
}  // namespace game
