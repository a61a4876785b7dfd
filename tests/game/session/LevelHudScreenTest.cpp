#include "tests/game/app/LobbyFixture.h"

#include "engine/host/Presentation.h"
#include "game/battle/BattleUnit.h"
#include "game/battle/UnitManager.h"
#include "game/board/Slot.h"
#include "game/data/LngKit.h"
#include "game/session/ScoreWidgets.h"
#include "game/session/SessionAssistant.h"
#include "game/session/UiBanners.h"
#include "game/session/UiGameMessage.h"
#include "game/session/UiMissionDesc.h"
#include "game/session/UiSubMission.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace game::test {
namespace {

namespace fs = std::filesystem;

// A colour level in play with every piece of its display up at once: the clock, the turns,
// the score bar past two stars, the sub-mission panel and colour bar part way, floating
// texts over both fighters, score bubbles on the board, and the banners and the small toast
// stacked over the board so each can be seen. Before play, its description popup. In
// English, Korean and Thai; with MORVANE_SCREENS set to a folder the pictures are written
// there (the committed copies are in docs/screens/), otherwise into the temporary folder.
TEST_F(LobbyFixture, LevelDisplayInEnglishKoreanAndThai) {
  const char* dir = std::getenv("MORVANE_SCREENS");
  const fs::path out = dir ? fs::path(dir) : fs::temp_directory_path();
  auto& present = eng::Presentation::Of(world());
  constexpr int kLevel = 5;  // colour goals, time limit
  ReachLobby();
  UserData::data->lastStage = StageOfLevel(kLevel);
  for (const char* lng : {"EN", "KO", "TH"}) {
    SCOPED_TRACE(lng);
    LngKit::SetLng(lng);
    const std::string suffix = std::string(lng) == "EN" ? "" : "-" + std::string(lng);
    UiLevelInfo::ins->BringIn(kLevel);
    UiLevelInfo::ins->OnBtnPlay();
    ASSERT_TRUE(Until([this] { return LevelReady() && UiMissionDesc::ins && UiMissionDesc::ins->isOpen(); }));
    host.StepFrames(10);
    EXPECT_TRUE(present.SaveScreenshot((out / ("level-mission" + suffix + ".png")).string()));
    CloseMissionDesc();

    SessionAssistant* s = SessionAssistant::main.get();
    ASSERT_TRUE(Until([s] { return s->isPlaying && !s->timeLock && s->gravity == 0; }));
    ASSERT_TRUE(UiSubMission::ins && UiSubMission::ins->gameObject().activeSelf());
    s->scoreA = 265;
    for (int& goal : s->countOfEachTargetCount)
      if (goal > 0) {
        goal -= 36;  // hits on the first colour goal
        break;
      }
    host.StepFrames(200);  // the bar fills at its pace; the clock runs
    EXPECT_EQ(s->stars, 2);

    BattleUnit* hero = UnitManager::ins->GetFightingHero();
    BattleUnit* monster = UnitManager::ins->GetFightingEnemy();
    ASSERT_TRUE(hero && monster && UiGameMessage::ins);
    UiGameMessage::ins->PlayOneShot("86", UnitType::Player, hero->transform().position() + eng::Vector3{0, 0.9f, 0});
    UiGameMessage::ins->PlayOneShot("240", UnitType::Enemy, monster->transform().position() + eng::Vector3{0, 0.9f, 0});
    int bubbles = 0;
    for (const auto& [key, cell] : Slot::all)
      if (cell && cell->y == 4 && cell->x % 3 == 1)
        ScoreBubble::Bubbling(30 + 10 * cell->x, cell->transform(), bubbles++ % 6);
    struct Stacked {
      UiBase* banner;
      float y;
    };
    for (const Stacked b : {Stacked{UiBonusTime::ins.get(), 40}, Stacked{UiClearStage::ins.get(), -120},
                            Stacked{UiClearMission::ins.get(), -330}}) {
      ASSERT_TRUE(b.banner);
      b.banner->transform().SetLocalPosition({0, b.y, 0});
      b.banner->BringIn();
    }
    UiSmallToast::ins->transform().SetLocalPosition({0, -490, 0});
    UiSmallToast::ins->BringIn({});
    host.StepFrames(24);
    EXPECT_TRUE(present.SaveScreenshot((out / ("level-hud" + suffix + ".png")).string()));

    GameManager::ins->Quit(Result::GoToWorld);
    ASSERT_TRUE(Until([this] { return BackOnMap(); }));
  }
  LngKit::SetLng("EN");
}

}  // namespace
}  // namespace game::test
