// The result and the pause drawn headless, in English, Korean and German, with the offers
// beside them. With MORVANE_SCREENS set to a folder, result.png and pause.png (English) go
// there (the committed copies are in docs/screens/); every picture also goes to the
// temporary folder.
#include "tests/game/session/LevelEndFlow.h"

#include "engine/host/Presentation.h"
#include "game/battle/BattleAssistant.h"
#include "game/data/LngKit.h"
#include "game/session/UiNoMore.h"
#include "game/session/UiPause.h"
#include "game/session/UiRevive.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace game::test {
namespace {

namespace fs = std::filesystem;

class EndScreens : public LevelEndFlow {
 protected:
  // lng only labels the picture; the caller must have set the language already. The temporary name
  // carries it, as in morvane-pause-KO.png, while the copy for the chosen folder is plain
  // pause.png and is written for EN alone.
  void Shot(const std::string& name, const char* lng) {
    const fs::path tmp = fs::temp_directory_path() / ("morvane-" + name + "-" + lng + ".png");
    EXPECT_TRUE(eng::Presentation::Of(world()).SaveScreenshot(tmp.string()));
    const char* dir = std::getenv("MORVANE_SCREENS");
    if (dir && std::string(lng) == "EN") {
      EXPECT_TRUE(eng::Presentation::Of(world()).SaveScreenshot((fs::path(dir) / (name + ".png")).string()));
    }
  }
};

TEST_F(EndScreens, ThePauseInThreeLanguages) {
  ReachLobby();
  // Moves the highest open stage up to level 3 before that level is started.
  UserData::data->lastStage = StageOfLevel(3);
  StartLevel(3);
  UnitManager::ins->GetEnemyByIndexA(0)->isLive = false;
  // English comes last, so the loop also leaves the language at EN for whatever runs next.
  for (const char* lng : {"KO", "DE", "EN"}) {
    SCOPED_TRACE(lng);
    LngKit::SetLng(lng);
    GameManager::ins->OnBack();
    ASSERT_TRUE(Until([] { return UiPause::ins->state() == UiBase::UiState::Opend && UiSystem::uiAnimationA == 0; }));
    host.StepFrames(20);
    Shot("pause", lng);
    UiPause::ins->OnBtnClose();
    // The next round presses back again, so the game must be running at normal speed with no popup
    // still moving.
    ASSERT_TRUE(Until([this] { return world().time().timeScale == 1 && UiSystem::uiAnimationA == 0; }));
  }
}

TEST_F(EndScreens, TheResultInThreeLanguages) {
  ReachLobby();
  for (const char* lng : {"KO", "DE", "EN"}) {
    SCOPED_TRACE(lng);
    LngKit::SetLng(lng);
    // A result ends its level, so each language plays a new one, and the wait for the map at the
    // end of the round is what lets the next start.
    StartLevel(1);
    WinNow(2);
    ASSERT_TRUE(UntilResultButtons());
    host.StepFrames(30);
    Shot("result", lng);
    UiResult::ins->OnClick_Map();
    ASSERT_TRUE(host.UpdateUntil(20 * kSecond, [this] { return BackOnMap(); }));
  }
}

TEST_F(EndScreens, TheOffersInTwoLanguages) {
  ReachLobby();
  StartLevel(1);
  for (const char* lng : {"KO", "DE"}) {
    SCOPED_TRACE(lng);
    LngKit::SetLng(lng);
    BattleAssistant::main->BuySandglass(Kind::Time, {});
    ASSERT_TRUE(Until([] { return UiNoMore::ins->isOpen() && UiSystem::uiAnimationA == 0; }));
    host.StepFrames(10);
    Shot("offer", lng);
    // Declining closes the offer and leaves the level running, so one level serves both languages.
    UiNoMore::ins->OnUiNo();
    ASSERT_TRUE(Until([] { return !UiNoMore::ins->isOpen() && UiSystem::uiAnimationA == 0; }));
  }
  // Puts the whole party down, both hit points and live flag, before the revive offer is asked
  // for.
  for (BattleUnit* h : UnitManager::ins->GetHeroAll()) {
    h->unitLife->set_hp(0);
    h->isLive = false;
  }
  BattleAssistant::main->TryReviveHero(nullptr, {});
  ASSERT_TRUE(Until([] { return UiRevive::ins->isOpen() && UiSystem::uiAnimationA == 0; }));
  host.StepFrames(10);
  Shot("revive", "DE");
  // The loop left German set, and the language is not part of the fixture, so it is put back by
  // hand.
  LngKit::SetLng("EN");
}

}  // namespace
}  // namespace game::test
