#include "tests/game/app/LobbyFixture.h"

#include "engine/core/World.h"
#include "engine/host/Presentation.h"
#include "game/battle/BattleAssistant.h"
#include "game/battle/BattleUnit.h"
#include "game/battle/ScoreToDamage.h"
#include "game/battle/SkillBox.h"
#include "game/battle/UiHeroIcon.h"
#include "game/battle/UiItemHeroIcon.h"
#include "game/battle/UnitManager.h"
#include "game/data/LngKit.h"
#include "game/player/UserData.h"
#include "game/session/SessionAssistant.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace game::test {
namespace {

namespace fs = std::filesystem;

// Level 1 in the normal battle mode: one hero's skill has just come ready (its icon lit) while
// the fighting hero's wolf leaps at the monster under the attack banner. In English, German and
// Korean; with MORVANE_SCREENS set the pictures go there (docs/screens/skills*.png).
class SkillScreens : public LobbyFixture {
 protected:
  void TearDown() override {
    LngKit::SetLng("EN");
    LobbyFixture::TearDown();
  }
  void Shoot(const char* lng) {
    const char* dir = std::getenv("MORVANE_SCREENS");
    const fs::path out = dir ? fs::path(dir) : fs::temp_directory_path();
    ReachLobby();
    LngKit::SetLng(lng);
    UserData::data->quickBattle = false;
    PlayFromStageInfo(1);
    ASSERT_TRUE(Until([] { return SessionAssistant::main && SessionAssistant::main->isPlaying &&
                                  SessionAssistant::main->gravity == 0 && !BattleUnit::HasAction(); }));
    UnitManager& units = *UnitManager::ins;
    ASSERT_TRUE(UiHeroIcon::ins && UiHeroIcon::ins->GetIcon(4));
    BattleUnit* caster = units.GetHero(1);
    ASSERT_TRUE(caster);
    units.fightingCharIdx = 1;
    // Hero 4's cool-down runs out in a second.
    BattleUnit* ready = units.GetHero(4);
    ready->skillBox->ReSet(1, 1);
    ASSERT_TRUE(Until([&] { return ready->skillBox->isUseAble(); }));
    ScoreToDamage::ins->AddDamageA(3, 35);
    BattleAssistant::main->AddToSkillReady(1);
    ScoreToDamage::ins->AddDamageA(1, 60);
    ASSERT_TRUE(Until([&] { return world().Find("WolfHowl") != nullptr; }));
    host.StepFrames(4);
    EXPECT_TRUE(caster->skillMode);
    EXPECT_TRUE(UiHeroIcon::ins->GetIcon(4)->aniSkill->IsPlaying("HeroIcon_Skill_Active"));
    auto& present = eng::Presentation::Of(world());
    present.RenderNow();
    const std::string suffix = std::string(lng) == "EN" ? "" : std::string("-") + lng;
    EXPECT_TRUE(present.SaveScreenshot((out / ("skills" + suffix + ".png")).string()));
    ASSERT_TRUE(Until([&] { return !BattleUnit::HasAction() && world().Find("WolfHowl") == nullptr; }));
  }
};

TEST_F(SkillScreens, AReadySkillAndASkillMidCast) { Shoot("EN"); }
TEST_F(SkillScreens, AReadySkillAndASkillMidCastInKorean) { Shoot("KO"); }
TEST_F(SkillScreens, AReadySkillAndASkillMidCastInGerman) { Shoot("DE"); }

}  // namespace
}  // namespace game::test
