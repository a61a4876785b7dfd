// The smithy under a killed process: a draw or an upgrade never keeps the price without the item.
#include "tests/game/app/KilledGame.h"

#include "content/lobby/LobbyScenes.h"
#include "engine/ads/AppOpenAds.h"
#include "engine/platform/HeadlessHost.h"
#include "game/app/LobbyRulesHooks.h"
#include "game/app/MainManager.h"
#include "game/app/SceneLoader.h"
#include "game/data/Const.h"
#include "game/data/ItemDic.h"
#include "game/lobby/UiItemResult.h"
#include "game/lobby/UiMain.h"
#include "game/lobby/UiUpgrade.h"
#include "game/lobby/UpgradeManager.h"
#include "game/lobby/UpgradeScreens.h"
#include "game/player/UserData.h"
#include "game/rules/GameSetting.h"
#include "game/rules/GameSystem.h"
#include "game/ui/UiSystem.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace game::test {
namespace {

// Where the game dies: in the save after the payment and before the file is written, just
// after it is written, during the hammer, or with the result on screen.
enum class Kill { BeforeTheWrite, AfterTheWrite, DuringTheHammer, AtTheResult };

// Only the two kills that fall inside the save are handed to the save hooks. The other two map to
// None, so that save completes and the test body ends the process itself with Die().
SaveKill InTheSave(Kill at) {
  return at == Kill::BeforeTheWrite  ? SaveKill::BeforeTheWrite
         : at == Kill::AfterTheWrite ? SaveKill::AfterTheWrite
                                     : SaveKill::None;
}

// One start of the game on the data folder, up to the smithy's centre view.
class Game : public KilledGame {
 public:
  using KilledGame::KilledGame;
  bool EnterSmithy() {
    if (!ReachLobby()) return false;
    UiMain::ins->OnUiUpgrade();
    return Until([] {
      return UpgradeManager::ins && UpgradeManager::ins->curState == UpgradeManager::State::Center && AtRest();
    });
  }
};

struct Case {
  const char* name;
  bool upgrade;  // else a gold draw
  Kill at;
  bool paid;  // what the restarted game holds: the price taken and the item made
};

class KilledSmithy : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    // The process id and the case name together keep cases and test processes that run at the same
    // time out of each other's folder.
    dir_ = std::filesystem::temp_directory_path() /
           ("morvane-smithy-kill-" + std::to_string(::getpid()) + "-" + std::string(GetParam().name));
    // Process ids are reused, so a folder left by an earlier run could otherwise be loaded as this
    // case's save.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    // A known start on disk: gold, and two weapons for an upgrade.
    Game game(dir_);
    ASSERT_TRUE(game.ReachLobby());
    UserData& u = *UserData::data;
    u.gold(kGold);
    // Class 1 goes beside class 3. The higher class is the target, so a finished upgrade uses up
    // stuff_ and leaves target_ one level higher.
    stuff_ = GameSystem::ins->AddNewItem(ItemArms::GetAllItemByClass(1).at(0)->idataindex);
    target_ = GameSystem::ins->AddNewItem(ItemArms::GetAllItemByClass(3).at(0)->idataindex);
    owned_ = u.dicHasItem.size();
    // Taken while both weapons still exist; after a paid upgrade stuff_ is gone and the price
    // could no longer be worked out from the pair.
    cost_ = GetParam().upgrade ? GameSystem::GetMixOrUpgradeCost({stuff_, target_})
                               : GameSystem::GetCost(Const::INDEX_GAMBLE_GOLD, GambleType::Weapon1);
    // Up to here the gold and the weapons exist only in memory. The game that gets killed starts
    // anew from the folder, so it sees them only through this save.
    ASSERT_TRUE(GameSystem::ins->hooks().SaveUserData());
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  static constexpr int kGold = 50000;
  std::filesystem::path dir_;
  int stuff_ = -1, target_ = -1, cost_ = 0;
  size_t owned_ = 0;
};

TEST_P(KilledSmithy, ThePriceGoesOnlyWithTheItem) {
  const Case c = GetParam();
  std::string end = RunUntilKilled([&] {
    Game game(dir_);
    if (!game.EnterSmithy()) return;
    // The killing hooks go in only once the smithy is reached, so that a save on the way there
    // cannot set off the kill.
    GameSystem::ins->SetHooks(std::make_shared<KillingSaveHooks>(InTheSave(c.at)));
    if (c.upgrade) {
      UiUpgradeMainBtns::ins->OnBtn_Upgrade();
      if (!game.Until([] { return UpgradeManager::ins->curState == UpgradeManager::State::Upgrade && Game::AtRest(); }))
        return;
      UiUpgrade& anvil = *UiUpgrade::ins;
      // The slots are filled directly instead of by taps on cells, so the refresh that goes with a
      // selection is called by hand before the upgrade starts.
      anvil.selectedIds = {stuff_, target_};
      anvil.Update_Item_Anvil_TopInfo();
      anvil.OnUiUpgrade_Mix();
    } else {
      UiUpgradeMainBtns::ins->OnBtn_GambleGold();
    }
    // The kills inside the save never get this far. For a draw the result shows about 60 * 6.7 =
    // 402 frames after the bars have gone, so 200 frames end well before it.
    if (c.at == Kill::DuringTheHammer) {
      game.host.StepFrames(200);
      Die();
    }
    if (c.at == Kill::AtTheResult) {
      game.Until([] { return UiItemResult::ins && UiItemResult::ins->gameObject().activeSelf(); });
      Die();
    }
  });
  ASSERT_EQ(end, "killed");
  // The second start loads what the first one left on disk, so the outcome has to hold beyond the
  // first load.
  for (int restart = 0; restart < 2; ++restart) {
    SCOPED_TRACE(restart);
    Game game(dir_);
    ASSERT_TRUE(game.ReachLobby());
    const UserData& u = *UserData::data;
    // Both sides of the trade are checked: 50000 less the cost goes with a changed bag, the full
    // 50000 with an unchanged one.
    EXPECT_EQ(u.gold(), c.paid ? kGold - cost_ : kGold);
    if (c.upgrade) {
      EXPECT_EQ(u.dicHasItem.contains(stuff_), !c.paid);
      ASSERT_TRUE(u.dicHasItem.contains(target_));
      EXPECT_EQ(u.dicHasItem.at(target_).upgrade, c.paid ? 1 : 0);
    } else {
      // The id of the drawn item is known only inside the killed run, so a draw is judged by the
      // number of items.
      EXPECT_EQ(u.dicHasItem.size(), c.paid ? owned_ + 1 : owned_);
    }
  }
}

// Only a kill before the write expects the old state. From the write on, price and item are both
// on disk, and the hammer and the result merely show what is already saved. The names also become
// test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    EveryStep, KilledSmithy,
    ::testing::Values(Case{"DrawBeforeTheWrite", false, Kill::BeforeTheWrite, false},
                      Case{"DrawAfterTheWrite", false, Kill::AfterTheWrite, true},
                      Case{"DrawDuringTheHammer", false, Kill::DuringTheHammer, true},
                      Case{"DrawAtTheResult", false, Kill::AtTheResult, true},
                      Case{"UpgradeBeforeTheWrite", true, Kill::BeforeTheWrite, false},
                      Case{"UpgradeAfterTheWrite", true, Kill::AfterTheWrite, true},
                      Case{"UpgradeDuringTheHammer", true, Kill::DuringTheHammer, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::test
