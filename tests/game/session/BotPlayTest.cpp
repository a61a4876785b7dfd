#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "game/app/GameCamera.h"
#include "game/app/SceneLoader.h"
#include "game/battle/BattleUnit.h"
#include "game/battle/SkillBox.h"
#include "game/battle/UnitLife.h"
#include "game/battle/UnitManager.h"
#include "game/board/AnimationAssistant.h"
#include "game/board/ControlAssistant.h"
#include "game/board/FieldAssistant.h"
#include "game/board/Slot.h"
#include "game/rules/GameSetting.h"
#include "game/session/BotPlayer.h"
#include "game/session/LevelProfile.h"
#include "game/session/SessionAssistant.h"
#include "game/ui/UiSystem.h"
#include "tests/game/app/LobbyFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace game::test {
namespace {

struct BotCase {
  const char* name;
  uint64_t seed;
  int turns;     // 0: the stage's own
  bool endless;  // no unit can fall, so the board is played through every turn
};

// Plays a level the way a player would: on a quiet board, the hint finder's best move is
// dragged with the mouse through the board's input. Every wait is bounded in frames.
class BotPlay : public LobbyFixture, public ::testing::WithParamInterface<BotCase> {
 protected:
  SessionAssistant& S() { return *SessionAssistant::main; }
  bool Idle() { return S().animate == 0 && S().matching == 0 && S().gravity == 0; }

  // Play begins once the mission text has closed. Where the level's director does not yet
  // build the board or start the session, the test does.
  void SetUp() override {
    Slot::all.clear();
    LobbyFixture::SetUp();
  }
  void TearDown() override {
    LobbyFixture::TearDown();
    Slot::all.clear();
  }

  void WaitForPlay(uint64_t seed) {
    ASSERT_TRUE(FieldAssistant::main && LevelProfile::main && SessionAssistant::main);
    if (Slot::all.empty()) {
      world().gameplayRandom().Seed(seed);
      eng::RoutineHandle build = FieldAssistant::main->StartLevelA();
      ASSERT_TRUE(host.UpdateUntil(10 * 60, [&] { return !build.IsRunning(); }));
    }
    auto playing = [] { return SessionAssistant::main->isPlaying && !AnimationAssistant::main->swapLock; };
    if (host.UpdateUntil(60, playing)) return;
    ASSERT_TRUE(host.UpdateUntil(10 * 60, [&] { return Idle(); }));
    SessionAssistant::Reset();
    S().StartSessionB(LevelProfile::main->target, LevelProfile::main->limitation);
    ASSERT_TRUE(host.UpdateUntil(5 * 60, playing));
  }

  eng::Vector2 Screen(int x, int y) {
    eng::Vector3 p = GameCamera::main->cam->WorldToScreenPoint(Slot::GetSlot(x, y)->transform().position());
    return {p.x, p.y};
  }

  void Drag(const Move& m) {
    eng::Input& in = world().input();
    const eng::Vector2 from = Screen(m.fromX, m.fromY);
    const float reach = ControlAssistant::kDragShare * float(world().app().screenHeight) + 8;
    const eng::Vector2 to{from.x + reach * float(m.toX - m.fromX), from.y + reach * float(m.toY - m.fromY)};
    in.InjectPointer({eng::PointerKind::Mouse, 0, eng::PointerPhase::Began, from});
    host.StepFrame();
    in.InjectPointer({eng::PointerKind::Mouse, 0, eng::PointerPhase::Moved, to});
    host.StepFrame();
    in.InjectPointer({eng::PointerKind::Mouse, 0, eng::PointerPhase::Ended, to});
    host.StepFrame();
  }

  static const Move* Best(const std::vector<Move>& moves) { return BotPlayer::Best(moves); }
};

TEST_P(BotPlay, TheHintFinderPlaysToTheEndAndTheBoardAlwaysComesToRest) {
  ReachLobby();
  PlayFromStageInfo(1);
  WaitForPlay(GetParam().seed);
  if (GetParam().turns > 0) {
    S().turnOfHero = GetParam().turns;
    S().timeLeft = 999;
  }
  if (GetParam().endless) {
    for (BattleUnit* u : UnitManager::ins->GetHeroAll()) u->unitLife->set_hp(1'000'000);
    for (BattleUnit* u : UnitManager::ins->GetEnemyAll()) u->unitLife->set_hp(1'000'000);
  }
  const int turns = S().turnOfHero;
  ASSERT_GT(turns, 0);
  int swaps = 0;
  // With the real fight the level may be won before the turns run out: the win closes the
  // board to swaps.
  auto over = [this] { return !S().isPlaying || S().isBonusIntroTime; };
  for (int guard = 0; guard < 3 * turns && S().turnOfHero > 0 && !over(); ++guard) {
    // Half a second with nothing busy and no piece moved: the match search, which answers a
    // fifth of a second after the last movement, has had its turn.
    int quiet = 0, lastId = -1;
    ASSERT_TRUE(host.UpdateUntil(20 * 60, [&] {
      const bool still = S().CanIWait() && Idle() && !S().suffleActive && S().lastMovementId == lastId;
      lastId = S().lastMovementId;
      quiet = still ? quiet + 1 : 0;
      return quiet >= 30 || over();
    })) << "the board never came to rest after swap " << swaps;
    if (over()) break;
    const std::vector<Move> moves = S().FindMoves();
    const Move* m = Best(moves);
    if (!m) continue;  // the dead-board check shuffles it
    const int before = S().turnOfHero;
    Drag(*m);
    ASSERT_TRUE(host.UpdateUntil(60, [&] { return S().turnOfHero < before; })) << "swap " << swaps << " was refused";
    ++swaps;
    ASSERT_TRUE(host.UpdateUntil(30 * 60, [&] { return Idle(); })) << "busy after swap " << swaps;
  }
  ASSERT_TRUE(host.UpdateUntil(30 * 60, [&] { return Idle(); }));
  EXPECT_EQ(swaps, turns - S().turnOfHero);
  // A swap of two special pieces is a mix, which spends a turn but is no swap event.
  EXPECT_LE(S().swapEvent, swaps);
  EXPECT_EQ(S().animate + S().matching + S().gravity, 0);
  if (GetParam().endless) {
    EXPECT_EQ(S().turnOfHero, 0);
  } else {
    EXPECT_TRUE(S().reachedTheTarget) << "turns left " << S().turnOfHero;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeded, BotPlay,
                         ::testing::Values(BotCase{"LevelOne", 1, 0, false}, BotCase{"MoreTurnsSeedTwo", 2, 40, true},
                                           BotCase{"MoreTurnsSeedThree", 3, 40, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The bot of the command line: a whole level in a world of its own, seeded as the app seeds it ---

struct BotLine {
  BotPlayer::Outcome outcome = BotPlayer::Outcome::Playing;
  std::string line;
  int swaps = 0;
  int refused = 0;
  int heldFrames = 0;  // frames the fight held the board
  int skillTaps = 0;
};

// Level 1 takes the bot a few thousand frames; the bound only stops a hang.
constexpr int kLevelFrames = 21 * 60 * 60;

// quick: the record's quick battle, on for every player's loaded record; off, the fight holds
// the board while units act.
// tweak, when given, runs before each frame.
BotLine PlayLevel(int level, uint64_t seed, bool quick = true, const std::function<void(BotPlayer&)>& tweak = {}) {
  SceneLoader::Reset();
  GameSetting::Reset();
  UiSystem::ResetCounters();
  Slot::all.clear();
  eng::HeadlessOptions options;
  options.seed = seed;
  eng::HeadlessHost host(options);
  eng::World& world = host.world();
  content::RegisterLobbyScenes(world);
  eng::Ref<BotPlayer> bot = BotPlayer::Begin(world, level);
  world.scenes().LoadScene(content::kLevelScene);
  BotLine out;
  host.UpdateUntil(kLevelFrames, [&] {
    if (UserData::data) UserData::data->quickBattle = quick;
    if (tweak && bot) tweak(*bot);
    if (SessionAssistant::main && SessionAssistant::main->IsPuzzleHoldeByBattle()) ++out.heldFrames;
    return !bot || bot->done();
  });
  if (bot) {
    out.outcome = bot->outcome;
    out.line = bot->Line();
    out.swaps = bot->swaps;
    out.refused = bot->refused;
    out.skillTaps = bot->skillTaps;
  }
  world.NotifyApplicationQuit();
  Slot::all.clear();
  return out;
}

TEST(BotPlayer, WinsLevelOneAndASeedGivesTheSameLineEveryTime) {
  const BotLine first = PlayLevel(1, 7);
  ASSERT_EQ(first.outcome, BotPlayer::Outcome::Win) << first.line;
  EXPECT_EQ(first.refused, 0) << first.line;
  EXPECT_GT(first.swaps, 0);
  EXPECT_TRUE(first.line.starts_with("level 1: win, score ")) << first.line;
  EXPECT_EQ(first.heldFrames, 0);
  const BotLine again = PlayLevel(1, 7);
  EXPECT_EQ(again.line, first.line);
  // Another seed deals another board: its line may differ, but the level still ends.
  const BotLine other = PlayLevel(1, 8);
  EXPECT_TRUE(other.outcome == BotPlayer::Outcome::Win || other.outcome == BotPlayer::Outcome::Loss) << other.line;
}

TEST(BotPlayer, WinsLevelOneWhileTheFightHoldsTheBoard) {
  const BotLine run = PlayLevel(1, 7, false);
  EXPECT_EQ(run.outcome, BotPlayer::Outcome::Win) << run.line;
  EXPECT_EQ(run.refused, 0) << run.line;
  EXPECT_GT(run.heldFrames, 0);
}

// Skill counts left on the party.
int SkillCounts() {
  int n = 0;
  if (UnitManager::ins)
    for (BattleUnit* h : UnitManager::ins->GetHeroAll())
      if (h->skillBox) n += h->skillBox->skillCount();
  return n;
}

TEST(BotPlayer, TapsAHerosIconWhenItsSkillIsReadyAndTheSkillIsSpent) {
  // Once play begins, every hero's cool-down is cut to a second, so that skills come ready
  // whatever the seed deals; the bot must see them and spend them. The ladybird's is among
  // them: it is spent only once a cell picked through the board's own touch sends it.
  int uses = 0, last = -1;
  bool primed = false;
  const BotLine run = PlayLevel(1, 7, true, [&](BotPlayer&) {
    SessionAssistant* s = SessionAssistant::main.get();
    if (!primed && s && s->isPlaying && !s->timeLock && UnitManager::ins) {
      for (BattleUnit* h : UnitManager::ins->GetHeroAll())
        if (h->skillBox && h->skillBox->isCoolTime()) h->skillBox->ReSet(h->skillBox->skillCount(), 1);
      primed = true;
    }
    const int now = SkillCounts();
    if (last >= 0 && now < last) uses += last - now;
    last = now;
  });
  EXPECT_TRUE(primed);
  EXPECT_TRUE(run.outcome == BotPlayer::Outcome::Win || run.outcome == BotPlayer::Outcome::Loss) << run.line;
  ASSERT_GT(run.skillTaps, 0) << run.line;
  EXPECT_EQ(uses, run.skillTaps);
}

TEST(BotPlayer, ALevelThatNeitherWinsNorLosesIsStuck) {
  constexpr double kLimit = 30;
  const BotLine run = PlayLevel(1, 7, true, [](BotPlayer& bot) {
    bot.stuckSeconds = kLimit;
    SessionAssistant* s = SessionAssistant::main.get();
    if (!s || !UnitManager::ins) return;
    // No unit falls and the turns never run out.
    s->turnOfHero = std::max(s->turnOfHero, 5);
    for (BattleUnit* u : UnitManager::ins->GetHeroAll()) u->unitLife->set_hp(1'000'000);
    for (BattleUnit* u : UnitManager::ins->GetEnemyAll()) u->unitLife->set_hp(1'000'000);
  });
  EXPECT_EQ(run.outcome, BotPlayer::Outcome::Stuck) << run.line;
  EXPECT_TRUE(run.line.starts_with("level 1: stuck, score ")) << run.line;
  EXPECT_TRUE(run.line.ends_with(", 30.00 s")) << run.line;
}

}  // namespace
}  // namespace game::test
