#include "tests/game/app/LobbyFixture.h"

#include "engine/host/Presentation.h"
#include "game/board/FieldAssistant.h"
#include "game/board/Slot.h"
#include "game/data/LngKit.h"
#include "game/session/SessionAssistant.h"
#include "game/session/UiPause.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace game::test {
namespace {

namespace fs = std::filesystem;

// The level scene of level 1 with its board settled, and its pause popup in three languages,
// drawn headless. With MORVANE_SCREENS set to a folder level.png is written there (the
// committed copy is in docs/screens/), otherwise into the temporary folder; the pause
// pictures always go to the temporary folder.
TEST_F(LobbyFixture, LevelSceneAndItsPause) {
  const char* dir = std::getenv("MORVANE_SCREENS");
  const fs::path out = dir ? fs::path(dir) : fs::temp_directory_path();
  auto& present = eng::Presentation::Of(world());
  ReachLobby();
  PlayFromStageInfo(1);
  // The board settles: nothing falls and the session plays.
  ASSERT_TRUE(Until([] { return SessionAssistant::main && SessionAssistant::main->isPlaying &&
                                SessionAssistant::main->gravity == 0; }));
  host.StepFrames(120);
  EXPECT_EQ(FieldAssistant::width(), 9);
  EXPECT_EQ(Slot::all.size(), 81u);
  EXPECT_EQ(SessionAssistant::main->gravity, 0);
  EXPECT_TRUE(present.SaveScreenshot((out / "level.png").string()));

  for (const char* lng : {"EN", "KO", "DE"}) {
    SCOPED_TRACE(lng);
    LngKit::SetLng(lng);
    GameManager::ins->OnBack();
    ASSERT_TRUE(Until([] { return UiPause::ins->state() == UiBase::UiState::Opend && UiSystem::uiAnimationA == 0; }));
    host.StepFrames(30);
    const fs::path shot = fs::temp_directory_path() / ("level-pause-" + std::string(lng) + ".png");
    EXPECT_TRUE(present.SaveScreenshot(shot.string()));
    UiPause::ins->Select(Result::No);
    ASSERT_TRUE(Until([this] { return world().time().timeScale == 1 && AtRest(); }));
  }
  LngKit::SetLng("EN");
}

}  // namespace
}  // namespace game::test
