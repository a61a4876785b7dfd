#include "tests/game/app/LobbyFixture.h"

#include "engine/host/Presentation.h"
#include "game/battle/BattleAssistant.h"
#include "game/battle/BattleUnit.h"
#include "game/battle/ScoreToDamage.h"
#include "game/battle/UnitManager.h"
#include "game/session/SessionAssistant.h"

#include <cstdlib>
#include <filesystem>

namespace game::test {
namespace {

namespace fs = std::filesystem;

bool Striking(const BattleUnit& u) {
  return u._curState == BattleUnit::State::Attack &&
         (u.IsPlayingClip("05") || u.IsPlayingClip("06") || u.IsPlayingClip("07"));
}

// Level 1 with its board settled and the fight beside it: the fighting hero, given points,
// strikes the first monster. With MORVANE_SCREENS set to a folder battle.png is written there
// (the committed copy is in docs/screens/), otherwise into the temporary folder.
TEST_F(LobbyFixture, TheFightStandsAboveTheBoard) {
  const char* dir = std::getenv("MORVANE_SCREENS");
  const fs::path out = dir ? fs::path(dir) : fs::temp_directory_path();
  ReachLobby();
  PlayFromStageInfo(1);
  ASSERT_TRUE(Until([] { return SessionAssistant::main && SessionAssistant::main->isPlaying &&
                                SessionAssistant::main->gravity == 0; }));
  host.StepFrames(60);
  ASSERT_TRUE(UnitManager::ins && BattleAssistant::main && ScoreToDamage::ins);
  EXPECT_EQ(UnitManager::ins->GetHeroAll().size(), 6u);
  BattleUnit* hero = UnitManager::ins->GetFightingHero();
  BattleUnit* monster = UnitManager::ins->GetFightingEnemy();
  ASSERT_TRUE(hero && monster);
  EXPECT_TRUE(BattleAssistant::main->IsRoutineRunning());
  const int hp = monster->hp();
  ScoreToDamage::ins->AddDamageA(hero->icharacterindex, 40);
  ASSERT_TRUE(Until([&] { return Striking(*hero) && monster->hp() < hp; }));
  EXPECT_TRUE(eng::Presentation::Of(world()).SaveScreenshot((out / "battle.png").string()));
  // The strike spends the bank and the hero comes back to its place.
  ASSERT_TRUE(Until([&] { return hero->_curState == BattleUnit::State::Idle && !BattleUnit::HasAction(); }));
  EXPECT_EQ(ScoreToDamage::ins->GetScore(hero->icharacterindex), 0);
}

}  // namespace
}  // namespace game::test
