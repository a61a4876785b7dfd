/*
 * Checks the player record, first alone and then together with the item tables. Most tests fill a
 * local UserData by hand, call one operation and compare its fields, so they need no tables. The
 * static operations work on the shared UserData::data instead, which LiveRecord sets and clears
 * around a test. The fixture further down installs a two-stage table set, because AddClearStage
 * without a next function and NewGameDefaults::FromTables take their data from there.
 */
#include "game/data/ItemDic.h"
#include "game/player/NewGame.h"
#include "game/player/UserData.h"
#include "tests/game/player/FullRecord.h"
#include "tests/game/player/PlayerTestKit.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using testing::SixHeroDefaults;

// Sets the live record for one test and clears it afterwards.
struct LiveRecord {
  // The record is copied to the heap, so later changes to the caller's own variable do not show.
  // Reach the live copy through * or ->.
  explicit LiveRecord(UserData record) { UserData::data = std::make_unique<UserData>(record); }
  // Clearing in the destructor also covers a test that a failed ASSERT leaves early, so the next
  // test starts with no live record.
  ~LiveRecord() { UserData::data.reset(); }
  UserData& operator*() { return *UserData::data; }
  UserData* operator->() { return UserData::data.get(); }
};

TEST(UserData, GoldAndCashClampNegativesHeartsDoNot) {
  UserData r;
  r.gold(-5);
  r.cash(-1);
  // Hearts may fall below zero and the debt is kept, so code that tests for "no hearts" has to
  // compare with <= 0, not == 0.
  r.live(-1);
  EXPECT_EQ(r.gold(), 0);
  EXPECT_EQ(r.cash(), 0);
  EXPECT_EQ(r.live(), -1);
  r.gold(12);
  r.cash(7);
  // Reading the raw fields shows that the setters write the same storage the getters read.
  EXPECT_EQ(r.pGold, 12);
  EXPECT_EQ(r.pCash, 7);
}

TEST(UserData, AddClearStage) {
  // Next stage of a three-stage table; the last is its own next.
  auto next = [](int code) { return code < 111003 ? code + 1 : 111003; };
  struct Case {
    const char* what;
    std::vector<int> cleared;
    int lastStage;
    int code;
    std::vector<int> wantCleared;
    int wantLast;
  };
  const Case cases[] = {
      {"first clear of the open stage", {}, 111001, 111001, {111001}, 111002},
      {"replay of a cleared earlier stage", {111001, 111002}, 111003, 111001, {111001, 111002},
       111003},
      {"cleared code equal to the open stage", {111001}, 111001, 111001, {111001}, 111002},
      {"the table's last stage stays open", {111001, 111002}, 111003, 111003,
       {111001, 111002, 111003}, 111003},
  };
  for (const auto& c : cases) {
    UserData r;
    r.clearStages = c.cleared;
    r.lastStage = c.lastStage;
    // The list and the open stage move separately. In the third case 111001 is already listed and
    // is not added twice, yet it equals lastStage, so lastStage still goes to 111002. In the
    // replay case the code is behind lastStage 111003, so neither changes.
    r.AddClearStage(c.code, next);
    EXPECT_EQ(r.clearStages, c.wantCleared) << c.what;
    EXPECT_EQ(r.lastStage, c.wantLast) << c.what;
  }
}

TEST(UserData, ItemQueries) {
  UserData r;
  r.dicHasItem[3] = Item(3, 1002001, 2);
  r.dicHasItem[9] = Item(9, 1004001, 0);
  r.dicEquipCharacters[2] = CharData(2, 1, 9);
  r.dicEquipCharacters[4] = CharData(4, 1, 3);
  r.dicEquipCharacters[5] = CharData(5, 1, -1);
  // Item 9 is now held twice, as hero 2's weapon and hero 5's accessory. WhoEquipItem looks at
  // both kinds of slot and must answer 2.
  r.dicEquipCharacters[5].equipAcc1 = 9;
  EXPECT_EQ(r.GetIdxById(3), 1002001);
  EXPECT_EQ(r.GetIdxById(4), -1);
  EXPECT_EQ(r.GetItem(9).index, 1004001);
  EXPECT_EQ(r.GetItem(4), Item()) << "a stray id is answered with an empty item";
  EXPECT_EQ(r.WhoEquipItem(9), 2) << "first hero in party order";
  EXPECT_EQ(r.WhoEquipItem(3), 4);
  EXPECT_EQ(r.WhoEquipItem(77), -1);
  EXPECT_TRUE(r.IsEquipItemA(3));
  EXPECT_FALSE(r.IsEquipItemA(-1)) << "heroes with no weapon hold -1";
  EXPECT_FALSE(r.IsEquipItemA(77));
}

TEST(UserData, LiveRecordOperations) {
  EXPECT_EQ(UserData::GetUpgrade(3), 0) << "no live record";
  EXPECT_FALSE(UserData::IsOpenHero(1));
  EXPECT_FALSE(UserData::RevItem(3));
  UserData start;
  start.dicHasItem[3] = Item(3, 1002001, 2);
  start.dicEquipCharacters[1] = CharData(1, 1, 3);
  // Hero 1 holds item 3. RevItem does not ask about that and removes it anyway, so a caller has to
  // check for a holder first.
  LiveRecord live(start);
  EXPECT_EQ(UserData::GetUpgrade(3), 2);
  EXPECT_EQ(UserData::GetUpgrade(4), 0);
  EXPECT_TRUE(UserData::IsOpenHero(1));
  EXPECT_FALSE(UserData::IsOpenHero(2));
  EXPECT_TRUE(UserData::RevItem(3));
  EXPECT_FALSE(UserData::RevItem(3));
  EXPECT_TRUE(live->dicHasItem.empty());
}

TEST(UserData, Bag) {
  UserData r;
  r.bagSize = 2;
  r.bagExtendsSize = 1;
  EXPECT_EQ(r.GetBagSize(), 3);
  EXPECT_EQ(r.GetEmptySizeOfBag(), 3);
  EXPECT_FALSE(r.IsBagFull());
  // Four items against 2 + 1 places would leave -1, and GetEmptySizeOfBag has to stop at 0.
  for (int id = 1; id <= 4; ++id) r.dicHasItem[id] = Item(id, 1002001, 0);
  EXPECT_TRUE(r.IsBagFull());
  EXPECT_EQ(r.GetEmptySizeOfBag(), 0) << "an overfull bag has no room, not less";
}

TEST(NewGame, SixHeroesWithWeaponsOneToSix) {
  UserData r;
  // The record is made dirty first, to show that a new game clears old stages, items and times
  // instead of adding to them.
  r.clearStages = {111001};
  r.dicHasItem[50] = Item(50, 1, 0);
  r.lastPlayedTime = 99;
  r.next_live_time = SaveDate::FromTicks(1234, 2);
  ApplyNewGame(r, SixHeroDefaults());
  EXPECT_EQ(r.saveVersion, 1);
  EXPECT_EQ(r.live(), 30);
  EXPECT_EQ(r.gold(), 500);
  EXPECT_EQ(r.cash(), 20);
  EXPECT_EQ(r.timeTicket, 3);
  EXPECT_EQ(r.bagSize, 40);
  EXPECT_EQ(r.bagExtendsSize, 0);
  EXPECT_EQ(r.lastStage, 111001);
  EXPECT_EQ(r.leaderHero, 1);
  EXPECT_TRUE(r.clearStages.empty());
  EXPECT_EQ(r.lastPlayedTime, 0);
  EXPECT_EQ(r.next_live_time, SaveDate{});
  EXPECT_EQ(r.lastUpdatedInCloud, "-- -- --");
  // ASSERT stops the test here on a wrong count, since at() below would throw for a missing key.
  ASSERT_EQ(r.dicEquipCharacters.size(), 6u);
  ASSERT_EQ(r.dicHasItem.size(), 6u);
  for (int hero = 1; hero <= 6; ++hero) {
    const CharData& c = r.dicEquipCharacters.at(hero);
    EXPECT_EQ(c.icharacterindex, hero);
    EXPECT_EQ(c.equipWeaponId, hero) << "hero " << hero << " holds the weapon made for it";
    EXPECT_EQ(c.equipAcc1, -1);
    EXPECT_EQ(c.exp, 0);
    EXPECT_EQ(r.dicHasItem.at(hero), Item(hero, 1002000 + hero, 0));
  }
  // The weapons take ids 1 to 6 but lastItemId is 7. NextId adds one before it answers, so the
  // first new item is 8 and id 7 is left out.
  EXPECT_EQ(r.lastItemId, 7);
  EXPECT_EQ(r.NextId(), 8) << "the next item after the starting weapons";
}

TEST(NewGame, LeavesAStartedGameAlone) {
  UserData r;
  // A saveVersion of 1 marks a started game, which ApplyNewGame leaves as it is: the 77 gold stays
  // and no heroes are added.
  r.saveVersion = 1;
  r.pGold = 77;
  ApplyNewGame(r, SixHeroDefaults());
  EXPECT_EQ(r.pGold, 77);
  EXPECT_TRUE(r.dicEquipCharacters.empty());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Tables with two stages, the starting goods and default rows for heroes 1 to 6.
using testing::SixHeroDefaults;

class PlayerTables : public ::testing::Test {
 protected:
  void SetUp() override {
    ItemTables t = testing::SixHeroTables();
    for (int level = 1; level <= 2; ++level) {
      auto stage = std::make_shared<ItemStage>();
      stage->level = level;
      stage->istageindex = ItemStage::CodeOfLevel(level);
      t.dicStage.Add(stage->istageindex, stage);
      // Overwritten on each turn, so it ends as the code of level 2, the stage that has no next
      // one.
      t.lastStageIndx = stage->istageindex;
    }
    ItemDic::Install(std::move(t));
  }
  // The tables are shared by the whole process, so they are dropped before another test can see
  // them.
  void TearDown() override { ItemDic::Reset(); }
};

TEST_F(PlayerTables, NewGameFromTheTables) {
  UserData fromTables;
  UserData byHand;
  ApplyNewGame(fromTables, NewGameDefaults::FromTables());
  ApplyNewGame(byHand, SixHeroDefaults());
  testing::ExpectSameStoredFields(byHand, fromTables);
}

TEST_F(PlayerTables, ClearingOpensTheNextStageOfTheTable) {
  UserData r;
  r.AddClearStage(111001);
  EXPECT_EQ(r.lastStage, 111002);
  r.AddClearStage(111002);
  EXPECT_EQ(r.lastStage, 111002) << "the last stage of the table stays open";
  EXPECT_EQ(r.clearStages, (std::vector<int>{111001, 111002}));
}

}  // namespace
}  // namespace game
