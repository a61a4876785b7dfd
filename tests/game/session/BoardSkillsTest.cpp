// Auto play's switch and the heroes' board skills by tap, in the level scene.
#include "tests/game/session/LevelEndFlow.h"

#include "game/battle/AutoCore.h"
#include "game/battle/BattleAssistant.h"
#include "game/battle/SkillBox.h"
#include "game/data/Msg.h"
#include "game/session/UiPause.h"
#include "game/shop/UiCashShap.h"
#include "game/ui/UiToast.h"

namespace game::test {
namespace {

class BoardSkills : public LevelEndFlow {
 protected:
  static BattleUnit* Hero(int index) { return UnitManager::ins->GetHero(index); }
  static void Ready(BattleUnit& hero) {
    hero.skillBox->Init(1, 0);  // one use, no cool-down: ready at once
    hero.skillBox->Play();
  }
};

// The diamond is paid on switching on: 5 becomes 4 and stays 4 after switching off. The routine
// count shows that stopping really ends the routine, and the state callback fires once per toggle.
TEST_F(BoardSkills, AutoPlayCostsADiamondPerStartAndStopsWithoutARefund) {
  ReachLobby();
  UserData::data->cash(5);
  StartLevel(1);
  ASSERT_TRUE(AutoCore::ins);
  int changes = 0;
  AutoCore::ins->onChangedState = [&] { ++changes; };
  AutoCore::ins->ToggleAuto();
  EXPECT_TRUE(AutoCore::ins->isPlaying());
  EXPECT_EQ(UserData::data->cash(), 4);
  EXPECT_EQ(AutoCore::ins->RoutineCount(), 1u);
  AutoCore::ins->ToggleAuto();
  EXPECT_FALSE(AutoCore::ins->isPlaying());
  EXPECT_EQ(UserData::data->cash(), 4);
  EXPECT_EQ(AutoCore::ins->RoutineCount(), 0u);
  EXPECT_EQ(changes, 2);
}

TEST_F(BoardSkills, AutoPlayWithoutDiamondsOpensThePauseAndTheShop) {
  ReachLobby();
  UserData::data->cash(0);
  StartLevel(1);
  AutoCore::ins->ToggleAuto();
  EXPECT_FALSE(AutoCore::ins->isPlaying());
  // The toggle only starts the popups, so the test waits until both are open and no animation runs
  // before it reads the time scale.
  ASSERT_TRUE(Until([] { return UiPause::ins->isShown() && UiCashShap::ins->isOpen() && UiSystem::uiAnimationA == 0; }));
  EXPECT_EQ(world().time().timeScale, 0);
}

TEST_F(BoardSkills, ATapWhileTheBoardIsBusyKeepsTheSkill) {
  ReachLobby();
  StartLevel(1);
  BattleUnit* chloe = Hero(6);
  ASSERT_TRUE(chloe);
  Ready(*chloe);
  ASSERT_TRUE(chloe->IsSkillReady());
  // Raised by hand to make the board count as busy. It has to be lowered again below, or the
  // second refusal could come from falling chips and not from the level's end.
  ++SessionAssistant::main->gravity;  // chips are falling
  BattleAssistant::main->UseSkillA(*chloe);
  // The skill has a single use, so being ready still proves that the tap did not spend it.
  EXPECT_TRUE(chloe->IsSkillReady());
  EXPECT_EQ(UiToast::ins->lbMsg->text, Msg::NOT_YET());
  --SessionAssistant::main->gravity;
  // After the level's end nothing is used at all.
  SessionAssistant::main->bonusRoutine = RoutineState::Stop;
  BattleAssistant::main->UseSkillA(*chloe);
  EXPECT_TRUE(chloe->IsSkillReady());
}

}  // namespace
}  // namespace game::test
