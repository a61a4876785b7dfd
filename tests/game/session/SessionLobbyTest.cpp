#include "game/battle/BattleAssistant.h"
#include "game/battle/UnitManager.h"
#include "game/session/SessionAssistant.h"
#include "game/session/UiNoMore.h"
#include "tests/game/app/LobbyFixture.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

class SessionLobbyTest : public LobbyFixture {
 protected:
  // The level from the stage info, with the stand-in battle, until play has begun. Where
  // the board does not start the session yet, it is started as the board would.
  void StartLevel(int level) {
    PlayFromStageInfo(level);
    if (!BattleAssistant::main) world().CreateObject("BattleAssistant")->AddComponent<BattleAssistant>();
    ASSERT_TRUE(SessionAssistant::main);
    auto started = [] { return SessionAssistant::main && SessionAssistant::main->turnOfHero > 0; };
    if (!host.UpdateUntil(5 * 60, started)) {
      SessionAssistant::Reset();
      SessionAssistant::main->StartSessionB(LevelProfile::main->target, LevelProfile::main->limitation);
    }
    ASSERT_TRUE(host.UpdateUntil(10 * 60, [] {
      SessionAssistant* s = SessionAssistant::main.get();
      return s && s->isPlaying && !s->timeLock && s->turnOfHero > 0;
    }));
  }
};

TEST_F(SessionLobbyTest, TimeOutAndADeclinedOfferLeaveForTheMapWithOrderNo) {
  ReachLobby();
  StartLevel(1);
  ASSERT_TRUE(SessionAssistant::main);
  host.StepFrame();
  EXPECT_EQ(MainManager::ins->inMainAfter, Result::No);
  SessionAssistant::main->timeLeft = 2;
  ASSERT_TRUE(host.UpdateUntil(10 * 60, [] { return UiNoMore::ins && UiNoMore::ins->isOpen() && UiSystem::uiAnimationA == 0; }));
  UiNoMore::ins->OnUiNo();
  ASSERT_TRUE(host.UpdateUntil(30 * 60, [this] { return BackOnMap(); }));
  EXPECT_EQ(BattleAssistant::main, nullptr);  // the level scene is gone
  EXPECT_EQ(MainManager::ins->inMainAfter, Result::No);
}

}  // namespace
}  // namespace game::test
