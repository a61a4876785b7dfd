/*
 * Checks the stage rules against fixed numbers: entry, experience, rewards, equipping, hearts,
 * sandglasses, input blocking and the colour-to-hero maps. Tests that need a player's state write
 * it through u(), call rules() or a static helper, then read back the record and the hooks, which
 * note saves, rebuilt heroes and accessory changes. Some expectations are running totals, such as
 * the gold sum or the save count, so statements within a test can't be reordered freely.
 */
#include "tests/game/rules/RulesFixture.h"

#include "game/rules/GameUtil.h"
#include "game/ui/UiSystem.h"

namespace game::test {
namespace {

class StageRules : public RulesTest {};

// A row may break several entry rules at once; expected names the one that must be reported.
struct EntryCase {
  const char* name;
  int hearts;
  int selected;      // -1 none
  int lastStage;     // the highest open stage
  bool clearedFirst; // 111001 cleared
  bool bagFull;
  int stage;
  Result expected;
};

TEST_F(StageRules, EntryChecksComeInTheirOrder) {
  // The order is hearts, selection, open stage, bag. The first row fails all four and must still
  // give NoHeart; give it a heart, as in the third row, and the missing selection is reported
  // instead. A full bag refuses only a stage not cleared yet: 111001 is cleared and passes, 111002
  // is not and gives NoEmptyBag.
  const EntryCase cases[] = {
      {"no heart beats everything", 0, -1, 111001, false, true, 111003, Result::NoHeart},
      {"negative hearts", -2, 111001, 111001, false, false, 111001, Result::NoHeart},
      {"no stage selected", 1, -1, 111001, false, true, 111003, Result::ErrBadStageCode},
      {"stage not open yet", 1, 111003, 111002, true, true, 111003, Result::ErrClearBeforeStage},
      {"open stage, bag has room", 1, 111002, 111002, true, false, 111002, Result::Success},
      {"cleared stage with a full bag", 1, 111001, 111002, true, true, 111001, Result::Success},
      {"highest open stage with a full bag", 1, 111002, 111002, true, true, 111002, Result::NoEmptyBag},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    u().pLive = c.hearts;
    GameSetting::pSelectStageIdx = c.selected;
    u().lastStage = c.lastStage;
    u().clearStages = c.clearedFirst ? std::vector<int>{111001} : std::vector<int>{};
    // The rows share one record, so weapons given for an earlier row must go first, or "bag has
    // room" would start with a full bag.
    u().dicHasItem.clear();
    u().bagSize = 3;
    if (c.bagFull)
      for (int i = 0; i < 3; ++i) Give(WeaponIdx(1));
    EXPECT_EQ(rules().CheckToPlay(c.stage), c.expected);
  }
}

TEST_F(StageRules, StageLevelsAndSelection) {
  EXPECT_EQ(GameSystem::StageIdxToLevel(111001), 1);
  EXPECT_EQ(GameSystem::StageIdxToLevel(111003), 3);
  EXPECT_EQ(GameSystem::StageIdxToLevel(111999), 3);  // not in the table: the row count
  // Level and stage index are two views of one selection: setting either must show in the other.
  GameSetting::SetLevel(2);
  EXPECT_EQ(GameSetting::selectedStageIdxA(), 111002);
  GameSetting::SetStageIdx(111003);
  EXPECT_EQ(GameSetting::selectedLevel(), 3);
}

TEST_F(StageRules, WinExperienceWithAccessoryBonus) {
  // Banked 120, stage 30 and an accessory of 0.1: 165, of which 15 is the bonus.
  int acc = Give(AccIdx(1));
  // Replaces the whole party, so exactly two result lines are due.
  u().dicEquipCharacters = {{1, CharData(1, 1, -1)}, {2, CharData(2, 1, -1)}};
  u().dicEquipCharacters[1].equipAcc1 = acc;
  // Hero 2 has nothing banked and still gets the stage's 30. Hero 1 gets 120 + 30 = 150, and the
  // accessory adds a tenth of that, 15.
  auto lines = rules().IncreaseExpByWin(111001, {{1, 120}});
  ASSERT_EQ(lines.size(), 2u);
  // The line keeps the level and experience from before the gain (1 and 0), although the hero
  // itself has moved on to level 2 by then.
  EXPECT_EQ(lines[0], (UiResultData{1, 1, 0, 165, 15}));
  EXPECT_EQ(lines[1], (UiResultData{2, 1, 0, 30, 0}));
  // 165 crosses level 1 (100): level 2 with 65.
  EXPECT_EQ(u().dicEquipCharacters[1].level, 2);
  EXPECT_EQ(u().dicEquipCharacters[1].exp, 65);
}

struct LevelCase {
  const char* name;
  int level, exp, gain;
  int wantLevel, wantExp;
};

TEST_F(StageRules, LevelUpsAndTheCap) {
  // Needs: level 1 100, 2 200, 3 300, 4 400, 5 (the cap) 500.
  const LevelCase cases[] = {
      {"below the need", 1, 0, 99, 1, 99},
      {"exactly the need", 1, 0, 100, 2, 0},
      {"two levels in one gain", 1, 50, 260, 3, 10},
      {"to the cap", 3, 0, 700, 5, 0},
      {"past the cap keeps the cap's need", 4, 0, 5000, 5, 500},
      {"at the cap", 5, 480, 100, 5, 500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CharData hero(1, c.level, -1);
    hero.exp = c.exp;
    // Each level's need is taken off before the next is tried: 50 + 260 = 310, less 100 and 200,
    // leaves 10 at level 3. At the cap nothing is taken off and the sum is held at 500, so 480 +
    // 100 ends as 500.
    rules().ExpPlus(hero, c.gain);
    EXPECT_EQ(hero.level, c.wantLevel);
    EXPECT_EQ(hero.exp, c.wantExp);
  }
}

TEST_F(StageRules, GoldItemAndMissionRewards) {
  EXPECT_EQ(rules().IncreaseGoldByWin(111002), 200);
  // The first clear paid 200; once the stage is listed as cleared, the same call pays 60. The gold
  // check below is the sum of both.
  u().clearStages = {111002};
  EXPECT_EQ(rules().IncreaseGoldByWin(111002), 60);
  EXPECT_EQ(u().gold(), 260);

  // The fixed pick is a position counted from 0, so 1 means the second entry.
  random->picks = {1};  // the second accessory of class 2
  int id = rules().GainItemByWin(111002);
  EXPECT_EQ(u().GetItem(id).index, AccIdx(2, 2));

  int hearts = u().pLive;
  // The first argument chooses the reward: 3 adds hearts, 1 cash, 4 time tickets. An unknown kind
  // such as 9 changes none of the three.
  rules().GainRewardForStageClear(3, 5);
  rules().GainRewardForStageClear(1, 4);
  rules().GainRewardForStageClear(4, 2);
  rules().GainRewardForStageClear(9, 100);
  EXPECT_EQ(u().pLive, hearts + 5);
  EXPECT_EQ(u().cash(), 4);
  EXPECT_EQ(u().timeTicket, 2);
  // None of the reward calls above saves the record; a caller that wants them kept has to save
  // afterwards.
  EXPECT_EQ(hooks->saves, 0);
}

TEST_F(StageRules, EquipTypesAndEquipping) {
  // Rows are item types and columns are heroes. Heroes count from 1, so column 0 is only padding
  // that lets the hero number index directly.
  const int allowed[5][7] = {
      // hero:   1  2  3  4  5  6
      {0, 0, 0, 0, 0, 0, 0},  // type 0
      {0, 1, 0, 0, 0, 1, 0},  // type 1: heroes 1 and 5
      {0, 0, 0, 1, 1, 0, 0},  // type 2: heroes 3 and 4
      {0, 0, 1, 0, 0, 0, 1},  // type 3: heroes 2 and 6
      {0, 1, 1, 1, 1, 1, 1},  // type 4: all
  };
  for (int type = 0; type <= 4; ++type)
    for (int hero = 1; hero <= 6; ++hero)
      EXPECT_EQ(GameSystem::IsEquipAbleItem(hero, type), allowed[type][hero] == 1) << type << " " << hero;

  int weapon = Give(WeaponIdx(1));
  rules().ChangeWeapon(2, weapon);
  EXPECT_EQ(u().dicEquipCharacters[2].equipWeaponId, weapon);
  ASSERT_EQ(hooks->rebuilt.size(), 1u);
  // The hook must receive the hero's data with the new weapon already in it, or the rebuilt hero
  // would carry the old one.
  EXPECT_EQ(hooks->rebuilt[0].equipWeaponId, weapon);

  int acc = Give(AccIdx(1));
  rules().ChangeAcc(2, acc, 0);
  ASSERT_EQ(hooks->accChanges.size(), 1u);
  // (100 + 40 + 10) x 1.5 = 225; defence (20 + 5) x 1.25 = 31.25 -> 32.
  EXPECT_EQ(hooks->accChanges[0].stats, (HeroStats{225, 32, 510}));
}

TEST_F(StageRules, SandglassHeartsAndRevive) {
  u().timeTicket = 1;
  // Starts as Null so that Success can only come from the callback, which must have run before
  // UseSandglass returns.
  Result seen = Result::Null;
  auto box = rules().UseSandglass([&](const ResultBox& b) { seen = b.detail; });
  EXPECT_TRUE(box.isSuccess());
  EXPECT_EQ(seen, Result::Success);
  EXPECT_EQ(u().timeTicket, 0);
  EXPECT_EQ(rules().UseSandglass().detail, Result::NoSandglass);
  // Two uses, one save: the refused one, with no ticket left, must not write the record.
  EXPECT_EQ(hooks->saves, 1);

  u().pLive = 3;
  EXPECT_EQ(rules().ReviveHeros({}).detail, Result::Revive_NoSelect);
  // Each hero costs one heart, and the price is checked as a whole: four heroes against three
  // hearts revives nobody and takes nothing.
  EXPECT_EQ(rules().ReviveHeros({1, 2, 3, 4}).detail, Result::NoHeart);
  EXPECT_EQ(u().pLive, 3);
  auto revived = rules().ReviveHeros({1, 2, 3});
  EXPECT_TRUE(revived.isSuccess());
  EXPECT_EQ(revived.detail, Result::Null);
  EXPECT_EQ(u().pLive, 0);
  EXPECT_EQ(hooks->saves, 2);

  u().pLive = 1;
  rules().UseLive();
  EXPECT_EQ(u().pLive, 0);
  EXPECT_EQ(hooks->saves, 3);
}

TEST_F(StageRules, InputBlocksWhileAnimatingOrLoading) {
  // The counters are static and outlive a test, so they are cleared here and again at the end.
  UiSystem::ResetCounters();
  EXPECT_FALSE(GameSystem::IsInputBlock());
  UiSystem::uiAnimationA = 1;
  EXPECT_TRUE(GameSystem::IsInputBlock());
  UiSystem::uiAnimationA = 0;
  GameSystem::loading = 2;
  EXPECT_EQ(UiSystem::loading, 2);  // one counter, two names
  EXPECT_TRUE(GameSystem::IsInputBlock());
  UiSystem::ResetCounters();
  EXPECT_EQ(GameSystem::Create(), &rules());  // made once
}

TEST_F(StageRules, ColoursAndHeroes) {
  const int heroOfColour[] = {1, 3, 6, 2, 5, 4};
  for (int colour = 0; colour < 6; ++colour) {
    EXPECT_EQ(GameUtil::JelliIdToHeroId(colour), heroOfColour[colour]);
    EXPECT_EQ(GameUtil::HeroIdxToJelliId(heroOfColour[colour]), colour);
  }
  // Values outside the tables differ by direction: an unknown colour gives -1, while an unknown
  // hero gives colour 1, the same answer as hero 3.
  EXPECT_EQ(GameUtil::JelliIdToHeroId(6), -1);
  EXPECT_EQ(GameUtil::HeroIdxToJelliId(7), 1);
  EXPECT_EQ(GameUtil::GetNameSkillBlock("CrossBomb"), "CrossBombSansa");
  EXPECT_EQ(GameUtil::GetNameSkillBlock("SimpleBomb"), "SimpleBombEmma");
  EXPECT_EQ(GameUtil::GetNameSkillBlock("ColorBomb"), "");
  EXPECT_TRUE(GameUtil::HasSkillBlock("SimpleBomb"));
  EXPECT_FALSE(GameUtil::HasSkillBlock("Ladybird"));
}

}  // namespace
}  // namespace game::test
