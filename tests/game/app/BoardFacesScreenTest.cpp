#include "tests/game/app/LobbyFixture.h"

#include "engine/host/Presentation.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/BattleAssistant.h"
#include "game/battle/BattleUnit.h"
#include "game/battle/UnitManager.h"
#include "game/board/StoneChip.h"
#include "game/board/Weed.h"
#include "game/session/SessionAssistant.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace game::test {
namespace {

namespace fs = std::filesystem;

// A level of the first world with weeds or stones, its board settled beside the fight: every
// weed and stone wears the face of the monster in front. With MORVANE_SCREENS set to a folder
// board-weeds-branches.png goes there (the committed copy is in docs/screens/), otherwise into
// the temporary folder; board-weeds-stones.png always goes to the temporary folder.
class BoardFaces : public LobbyFixture {
 protected:
  void ShowsTheFightingFace(int level, const std::string& picture, bool committed) {
    const char* dir = committed ? std::getenv("MORVANE_SCREENS") : nullptr;
    const fs::path out = dir ? fs::path(dir) : fs::temp_directory_path();
    ReachLobby();
    UserData::data->lastStage = StageOfLevel(level);
    PlayFromStageInfo(level);
    ASSERT_TRUE(Until([] { return SessionAssistant::main && SessionAssistant::main->isPlaying &&
                                  SessionAssistant::main->gravity == 0; }));
    host.StepFrames(60);
    ASSERT_TRUE(BattleAssistant::main && UnitManager::ins && UnitManager::ins->GetFightingEnemy());
    const std::string face =
        BattleAssistant::main->dicMonsterFace.at(UnitManager::ins->GetFightingEnemy()->icharacterindex);
    int wearers = 0;
    for (Weed* w : world().FindObjectsOfType<Weed>()) {
      EXPECT_EQ(w->sprBlock->sprite, face);
      ++wearers;
    }
    for (StoneChip* s : world().FindObjectsOfType<StoneChip>()) {
      EXPECT_EQ(s->sprBlock->sprite, face);
      ++wearers;
    }
    EXPECT_GT(wearers, 0);
    EXPECT_TRUE(eng::Presentation::Of(world()).SaveScreenshot((out / picture).string()));
  }
};

TEST_F(BoardFaces, WeedsBesideBranches) { ShowsTheFightingFace(64, "board-weeds-branches.png", true); }

TEST_F(BoardFaces, WeedsAndStones) { ShowsTheFightingFace(53, "board-weeds-stones.png", false); }

}  // namespace
}  // namespace game::test
