#include "tests/game/app/LobbyFixture.h"

#include "engine/host/Presentation.h"
#include "game/data/LngKit.h"
#include "game/session/SessionAssistant.h"
#include "game/session/UiPause.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace game::test {
namespace {

namespace fs = std::filesystem;

// The level scene of level 1 at rest, and its pause popup in three languages, drawn headless.
// With MORVANE_SCREENS set to a folder they are written there (the committed level.png is in
// docs/screens/); otherwise into the temporary folder.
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
  EXPECT_TRUE(present.SaveScreenshot((out / "level.png").string()));

  for (const char* lng : {"EN", "KO", "DE"}) {
    SCOPED_TRACE(lng);
    LngKit::SetLng(lng);
    GameManager::ins->OnBack();
    ASSERT_TRUE(Until([] { return UiPause::ins->state() == UiBase::UiState::Opend && UiSystem::uiAnimationA == 0; }));
    host.StepFrames(30);
    EXPECT_TRUE(present.SaveScreenshot((out / ("level-pause-" + std::string(lng) + ".png")).string()));
    UiPause::ins->Select(Result::No);
    ASSERT_TRUE(Until([this] { return world().time().timeScale == 1 && AtRest(); }));
  }
  LngKit::SetLng("EN");
}

}  // namespace
}  // namespace game::test
