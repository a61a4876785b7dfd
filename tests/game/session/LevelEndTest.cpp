// The level's end without the lobby: the result gauge's segments, the win's rewards and their
// one save, a quit that waits for a page, and the monster card's display copy.
#include "tests/game/session/SessionFixture.h"

#include "game/battle/ItemPauseMonter.h"
#include "game/board/GoalCounters.h"
#include "game/data/Const.h"
#include "game/data/ItemStage.h"
#include "game/rules/RulesHooks.h"
#include "game/session/ItemResultIcon.h"
#include "game/session/UiPause.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace game::test {
namespace {

// Checks a level's end on the session itself, with no lobby or popup answers. The gauge segments,
// their timing and the card layout are plain calculations compared with tables. The LevelEnd tests
// instead start a session, step a frame, set the clock, kill the enemies and run until the session
// is quitting, while a hook counts saves without writing a file. This constant turns seconds into
// the step counts those waits take.
constexpr int kSecond = 60;

// Level needs of the shipped table: 40 to leave level 1, 50 for 2, 75 for 3; the cap is 80.
TEST(ResultGauge, SegmentsByLevelPassed) {
  // One expected stretch of the gauge: where the fill starts and ends as a share of the level's
  // need, and the level it belongs to.
  struct Seg {
    float start, end;
    int level;
  };
  struct Case {
    const char* name;
    UiResultData data;
    std::vector<Seg> segments;
  };
  // Level, experience held and experience gained are the second to fourth numbers. From 10 of 40,
  // a gain of 5 fills 0.25 to 0.375. A gain of 30 reaches 40 exactly, so an empty segment for
  // level 2 follows. A gain of 100 from zero uses 40 and 50, leaving 10 of 75. At level 80 the bar
  // fills to 1 and the surplus is dropped.
  const Case cases[] = {
      {"within the level", {1, 1, 10, 5, 0}, {{0.25f, 0.375f, 1}}},
      {"exactly the rest", {1, 1, 10, 30, 0}, {{0.25f, 1, 1}, {0, 0, 2}}},
      {"two levels and some", {1, 1, 0, 100, 0}, {{0, 1, 1}, {0, 1, 2}, {0, 10.0f / 75, 3}}},
      {"nothing gained", {1, 2, 25, 0, 0}, {{0.5f, 0.5f, 2}}},
      {"at the cap", {1, 80, 6000, 5000, 0}, {{6000.0f / 6810, 1, 80}}},
      {"into the cap", {1, 79, 0, 1000000, 0}, {{0, 1, 79}, {0, 1, 80}}},
  };
  ItemDic::Reset();
  // Init answers true on failure. The table is static, so it is reset on both sides of the test to
  // keep it from leaking into others.
  ASSERT_FALSE(ItemDic::Init());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto got = ItemResultIcon::Segments(c.data, ItemDic::GetMaxLevel(Const::HERO_DEFAULT_INDEX));
    // Must stop the test on a mismatch, because the loop indexes the expected list by the size of
    // the actual one.
    ASSERT_EQ(got.size(), c.segments.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_FLOAT_EQ(got[i].start, c.segments[i].start) << i;
      EXPECT_FLOAT_EQ(got[i].end, c.segments[i].end) << i;
      EXPECT_EQ(got[i].level, c.segments[i].level) << i;
    }
  }
  ItemDic::Reset();
}

TEST(ResultGauge, TheFillLastsOneSecondSharedBySpan) {
  std::vector<LevelUpShowData> segs = {{0.5f, 1, 0, 1}, {0, 1, 0, 2}, {0, 0.5f, 0, 3}};
  ItemResultIcon::ShareTime(segs);
  EXPECT_FLOAT_EQ(segs[0].playTime, 0.25f);
  EXPECT_FLOAT_EQ(segs[1].playTime, 0.5f);
  EXPECT_FLOAT_EQ(segs[2].playTime, 0.25f);
  std::vector<LevelUpShowData> still = {{0.3f, 0.3f, 0, 1}};
  ItemResultIcon::ShareTime(still);
  EXPECT_FLOAT_EQ(still[0].playTime, 0);
}

TEST(MonsterCards, LayoutByEnemyCount) {
  struct Case {
    int n;
    float scale, cell;
  };
  // From two enemies on, the cells split a width of 400, so 5 get 80 each; a single card needs no
  // spacing and gets 0. The scale drops by 10 per enemy in the tested cases from 2 (100) to 8 (40)
  // and is still 40 at 12.
  for (Case c : {Case{1, 100, 0}, Case{2, 100, 200}, Case{3, 90, 400.0f / 3}, Case{5, 70, 80}, Case{8, 40, 50},
                 Case{12, 40, 400.0f / 12}}) {
    EXPECT_FLOAT_EQ(UiPause::CardScale(c.n), c.scale) << c.n;
    EXPECT_FLOAT_EQ(UiPause::CellWidth(c.n), c.cell) << c.n;
  }
}

// Counts the saves the win asks for.
class CountingHooks : public RulesHooks {
 public:
  int saves = 0;
  // Reports success without calling the base, so the win carries on as after a real save.
  bool SaveUserData() override {
    ++saves;
    return true;
  }
};

class LevelEnd : public SessionFixture {
 protected:
  // The base set-up comes first, and GameSystem must be created before its hooks can be set. The
  // fixture keeps its own share of the hooks to read the count later.
  void SetUp() override {
    SessionFixture::SetUp();
    GameSystem::Create();
    hooks = std::make_shared<CountingHooks>();
    GameSystem::ins->SetHooks(hooks);
    stage = GameSetting::selectedStageIdxA();
  }
  void TearDown() override {
    // The count is static, so a value left by one test would otherwise decide the next one's
    // sub-mission.
    BlockCnt::live = 0;
    SessionFixture::TearDown();
  }
  // Wins at once and runs the win to its quit.
  void Win() {
    // Starts with the target the test has put in the profile, so that must be set before Win is
    // called. The clock is emptied to leave out bonus time.
    Start(profile->target);
    host.StepFrame();
    session->timeLeft = 0;
    KillEnemies();
    ASSERT_TRUE(Until(15 * kSecond, [this] { return session->quitting(); }));
  }

  std::shared_ptr<CountingHooks> hooks;
  int stage = 0;
};

struct WinCase {
  const char* name;
  bool clearedBefore, missionClear, bagFull;
  // An expected outcome, not a set-up: whether the bag ends with one item more.
  bool item;
  int missionGold;  // the sub-mission's gold on a replay
};

class LevelEndWin : public LevelEnd, public ::testing::WithParamInterface<WinCase> {};

TEST_P(LevelEndWin, PaysItsRewardsOnceAndSavesOnce) {
  const WinCase c = GetParam();
  const ItemStage& row = ItemStage::Get(stage);
  UserData& u = *UserData::data;
  if (c.clearedBefore) u.AddClearStage(stage);
  if (c.bagFull) u.bagSize = int(u.dicHasItem.size());
  // A Block target with no live blocks counts as a sub-mission already met; None leaves the level
  // without one.
  profile->target = c.missionClear ? FieldTarget::Block : FieldTarget::None;
  BlockCnt::live = 0;
  const int gold = u.gold(), items = int(u.dicHasItem.size()), cash = u.cash();
  // Read after the stage may have been marked as cleared, so a replay is compared with the
  // replay's own amount.
  const int clearGold = ItemStage::GetGoldOfStageClear(stage, &u.clearStages);
  Win();
  EXPECT_EQ(hooks->saves, 1);
  EXPECT_TRUE(u.IsClearStage(stage));
  EXPECT_EQ(int(u.dicHasItem.size()), items + (c.item ? 1 : 0));
  int expectedGold = gold + clearGold + c.missionGold;
  int expectedCash = cash;
  // Only a first clear pays the reward in the stage's row, as gold or cash by its type; any other
  // type changes neither sum. A replay gets missionGold from the table instead.
  if (c.missionClear && !c.clearedBefore) {
    if (row.irewardtype == Const::STAGE_REWARD_TYPE_GOLD) expectedGold += row.imissionqty;
    if (row.irewardtype == Const::STAGE_REWARD_TYPE_DIA) expectedCash += row.imissionqty;
  }
  EXPECT_EQ(u.gold(), expectedGold);
  EXPECT_EQ(u.cash(), expectedCash);
  EXPECT_FALSE(session->isPlaying);
}

// The full-bag row still expects the stage cleared and the gold paid; only the item is missing.
INSTANTIATE_TEST_SUITE_P(
    ByStageAndMission, LevelEndWin,
    ::testing::Values(WinCase{"FirstClearWithTheSubMission", false, true, false, true, 0},
                      WinCase{"FirstClearWithAFullBag", false, false, true, false, 0},
                      WinCase{"ReplayWithTheSubMission", true, true, false, false, SessionAssistant::kReplayMissionGold},
                      WinCase{"ReplayWithoutIt", true, false, false, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelEnd, GoldFromMonstersIsPaidWithTheWin) {
  UserData& u = *UserData::data;
  const int gold = u.gold();
  const int clearGold = ItemStage::GetGoldOfStageClear(stage, &u.clearStages);
  Start();
  host.StepFrame();
  // An exact sum can be expected below because the empty clock rules out bonus time.
  session->coinFromMonster = 17;
  session->timeLeft = 0;
  KillEnemies();
  ASSERT_TRUE(Until(15 * kSecond, [this] { return session->quitting(); }));
  EXPECT_EQ(u.gold(), gold + clearGold + 17);
}

TEST_F(LevelEnd, TimeLeftBecomesBonusTimeThatRunsDown) {
  Start();
  host.StepFrame();
  session->timeLeft = 3;
  KillEnemies();
  ASSERT_TRUE(Until(10 * kSecond, [this] { return session->bonusRoutine == RoutineState::Active; }));
  // Bonus time still belongs to play; the flag drops only with the quit.
  EXPECT_TRUE(session->isPlaying);
  ASSERT_TRUE(Until(10 * kSecond, [this] { return session->bonusRoutine == RoutineState::Stop; }));
  EXPECT_EQ(session->timeLeft, 0);
  ASSERT_TRUE(Until(10 * kSecond, [this] { return session->quitting(); }));
  EXPECT_EQ(hooks->saves, 1);
}

TEST_F(LevelEnd, NoTimeLeftSkipsBonusTime) {
  Start();
  host.StepFrame();
  session->timeLeft = 0;
  KillEnemies();
  bool active = false;
  // The wait's condition also records whether the routine was ever Active. Looking only at the end
  // would prove nothing, since it reads Stop after a finished bonus time too.
  ASSERT_TRUE(Until(15 * kSecond, [&] {
    active = active || session->bonusRoutine == RoutineState::Active;
    return session->quitting();
  }));
  EXPECT_FALSE(active);
  EXPECT_EQ(session->bonusRoutine, RoutineState::Stop);
}

// A quit asked for while a page animates waits for it, once, instead of being lost.
TEST_F(LevelEnd, AQuitDuringAPageClipWaitsForIt) {
  Start();
  host.StepFrame();
  // Raises the count of running page animations by hand, as a clip would, and the matching
  // decrement below ends it.
  ++CPanel::uiAnimation;
  session->Quit();
  session->Quit();
  EXPECT_TRUE(session->quitWaiting());
  EXPECT_FALSE(session->quitting());
  host.StepFrames(30);
  EXPECT_FALSE(session->quitting());
  --CPanel::uiAnimation;
  ASSERT_TRUE(Until(5, [this] { return session->quitting(); }));
  EXPECT_FALSE(session->quitWaiting());
  EXPECT_FALSE(session->isPlaying);
  host.StepFrame();
  // One frame after the quit, neither a routine nor a loading count may be left over, even though
  // Quit was called twice.
  EXPECT_EQ(session->RoutineCount(), 0u);
  EXPECT_EQ(UiSystem::loading, 0);
}

// The card's display copy is built from the monster's set-up: a unit busy mid-battle does not
// pass its busy flag on, so neither the copy nor its end moves the busy count.
TEST_F(LevelEnd, TheMonsterCardCopiesNoBusyCount) {
  BattleUnit* enemy = units->GetEnemyByIndexA(0);
  ASSERT_TRUE(enemy);
  enemy->set_action(true);
  // Taken after the enemy was made busy, so its own share is already in the count.
  const int busy = BattleUnit::actionCount;
  eng::GameObject* go = host.world().CreateObject("Card");
  // The holder hangs under the card, so destroying the card later takes the display copy with it.
  eng::GameObject* holder = host.world().CreateObject("Monster", &go->transform());
  auto* card = go->AddComponent<ItemPauseMonter>();
  card->tnMonster = &holder->transform();
  card->index = 0;
  card->MakeManekin();
  ASSERT_TRUE(card->goManekin);
  // The search includes inactive children, so a unit that was merely switched off would be found
  // as well.
  EXPECT_TRUE(card->goManekin->GetComponentsInChildren<BattleUnit>(true).empty());
  EXPECT_EQ(BattleUnit::actionCount, busy);
  card->MakeManekin();  // a second build replaces the first
  EXPECT_EQ(holder->transform().childCount(), 1);
  host.world().DestroyImmediate(go);
  host.StepFrame();
  EXPECT_EQ(BattleUnit::actionCount, busy);
  enemy->set_action(false);
  // The real unit gives back exactly the one it added, which shows that the copies left the count
  // balanced.
  EXPECT_EQ(BattleUnit::actionCount, busy - 1);
}

}  // namespace
}  // namespace game::test
