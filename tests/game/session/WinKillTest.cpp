// A win under a killed process: before its one save nothing of the win is kept, after it all
// of it is, once.
#include "tests/game/app/KilledGame.h"

#include "game/battle/BattleUnit.h"
#include "game/battle/UnitManager.h"
#include "game/data/ItemStage.h"
#include "game/lobby/UiLevelInfo.h"
#include "game/player/UserData.h"
#include "game/rules/GameSetting.h"
#include "game/rules/GameSystem.h"
#include "game/session/SessionAssistant.h"
#include "game/session/UiMissionDesc.h"
#include "game/ui/UiSystem.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>

namespace game::test {
namespace {

constexpr int kLevel = 1;
constexpr int kSecond = 60;

// Where the game dies: in the win's save before or after the write, or a number of frames
// after the monsters fell.
enum class Kill { BeforeTheWrite, AfterTheWrite, AtAFrame };

class Game : public KilledGame {
 public:
  using KilledGame::KilledGame;
  bool PlayLevel() {
    UiLevelInfo::ins->BringIn(kLevel);
    UiLevelInfo::ins->OnBtnPlay();
    // The level opens with its sub-mission description, which holds the clock until closed.
    if (!Until([] { return UiMissionDesc::ins && UiMissionDesc::ins->state() == UiBase::UiState::Opend; },
               20 * kSecond))
      return false;
    UiMissionDesc::ins->OnBtnClose();
    return Until(
        [] {
          SessionAssistant* s = SessionAssistant::main.get();
          return s && s->isPlaying && !s->timeLock && UiSystem::uiAnimationA == 0;
        },
        20 * kSecond);
  }
  static void Win() {
    SessionAssistant::main->coinFromMonster = 0;
    SessionAssistant::main->timeLeft = 0;
    for (BattleUnit* e : UnitManager::ins->GetEnemyAll()) {
      e->unitLife->set_hp(0);
      e->isLive = false;
    }
  }
};

// What a record holds of a win.
struct Held {
  bool cleared = false;
  int gold = 0;
  size_t items = 0;
  int level = 0, exp = 0;
};
Held Of(const UserData& u, int stage) {
  const CharData& hero = u.dicEquipCharacters.begin()->second;
  return {u.IsClearStage(stage), u.gold(), u.dicHasItem.size(), hero.level, hero.exp};
}

struct Case {
  std::string name;
  Kill at;
  int frame;  // with AtAFrame: frames after the monsters fell
};

class KilledWin : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("morvane-win-kill-" + std::to_string(::getpid()) + "-" + GetParam().name);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    // The record on disk before the level, and the same record after a win, for comparison.
    Game game(dir_);
    ASSERT_TRUE(game.ReachLobby());
    ASSERT_TRUE(GameSystem::ins->hooks().SaveUserData());
    stage_ = ItemStage::GetByLevel(kLevel)->istageindex;
    before_ = Of(*UserData::data, stage_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path dir_;
  int stage_ = 0;
  Held before_;
};

TEST_P(KilledWin, KeepsAllOrNothing) {
  const Case c = GetParam();
  std::string end = RunUntilKilled([&] {
    Game game(dir_);
    if (!game.ReachLobby() || !game.PlayLevel()) return;
    GameSystem::ins->SetHooks(std::make_shared<KillingSaveHooks>(
        c.at == Kill::BeforeTheWrite ? SaveKill::BeforeTheWrite
                                     : (c.at == Kill::AfterTheWrite ? SaveKill::AfterTheWrite : SaveKill::None)));
    Game::Win();
    if (c.at == Kill::AtAFrame) {
      game.host.StepFrames(c.frame);
      Die();
    }
    game.host.StepFrames(60 * kSecond);
  });
  ASSERT_EQ(end, "killed");
  Held first;
  for (int restart = 0; restart < 2; ++restart) {
    SCOPED_TRACE(restart);
    Game game(dir_);
    ASSERT_TRUE(game.ReachLobby());
    const Held now = Of(*UserData::data, stage_);
    if (restart == 0) first = now;
    if (!now.cleared) {
      EXPECT_EQ(now.gold, before_.gold);
      EXPECT_EQ(now.items, before_.items);
      EXPECT_EQ(now.exp, before_.exp);
      EXPECT_EQ(now.level, before_.level);
    } else {
      EXPECT_GT(now.gold, before_.gold);
      EXPECT_EQ(now.items, before_.items + 1);  // the first clear's reward item
      EXPECT_TRUE(now.level > before_.level || now.exp > before_.exp);
    }
    // A second start holds what the first did: nothing is granted twice.
    EXPECT_EQ(now.gold, first.gold);
    EXPECT_EQ(now.items, first.items);
    if (c.at == Kill::BeforeTheWrite) {
      EXPECT_FALSE(now.cleared);
    }
    if (c.at == Kill::AfterTheWrite) {
      EXPECT_TRUE(now.cleared);
    }
  }
}

std::vector<Case> Cases() {
  std::vector<Case> out = {{"BeforeTheWrite", Kill::BeforeTheWrite, 0}, {"AfterTheWrite", Kill::AfterTheWrite, 0}};
  // Seeded moments from the fall of the monsters to well after the result opened.
  std::mt19937 pick(20261230);
  for (int i = 0; i < 4; ++i) {
    const int f = int(pick() % (12 * kSecond + 1));
    out.push_back({"AtFrame" + std::to_string(f), Kill::AtAFrame, f});
  }
  return out;
}

INSTANTIATE_TEST_SUITE_P(AtRandomMoments, KilledWin, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace game::test
