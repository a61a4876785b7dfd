#include "tests/game/app/LobbyFixture.h"

#include "engine/host/Presentation.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "game/board/BoosterButton.h"
#include "game/board/ItemCounter.h"
#include "game/board/SUBooster.h"
#include "game/board/SUBoosterButton.h"
#include "game/board/Slot.h"
#include "game/data/LngKit.h"
#include "game/lobby/UiLevelInfo.h"
#include "game/player/ProfileAssistant.h"
#include "game/session/SessionAssistant.h"
#include "game/ui/CPanel.h"
#include "game/ui/UIAssistant.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace game::test {
namespace {

namespace fs = std::filesystem;

// The level's booster bar, a press on a booster the player has none of (the store opens) and
// on one the player owns (its page opens), through the real level scene. With
// MORVANE_SCREENS set, boosters.png is written there (the committed copy is in docs/screens/);
// the store in four languages always goes to the temporary folder.
class BoosterScreens : public LobbyFixture {
 protected:
  eng::UIButton* Bar(const char* item) {
    eng::GameObject* go = world().Find(std::string("Booster_") + item);
    return go ? go->GetComponent<eng::UIButton>() : nullptr;
  }
  bool PagesQuiet() { return CPanel::uiAnimation == 0; }
};

TEST_F(BoosterScreens, TheBarTheStoreAndABoosterPage) {
  const char* dir = std::getenv("MORVANE_SCREENS");
  const fs::path out = dir ? fs::path(dir) : fs::temp_directory_path();
  auto& present = eng::Presentation::Of(world());
  ReachLobby();
  UserProfile& profile = *ProfileAssistant::main->local_profile;
  profile.SetItem("spoon", 3);
  profile.SetItem("finger", 0);
  profile.SetItem("hand", 2);
  profile.SetItem("shaker", 12);
  profile.SetItem("seed", 45);
  PlayFromStageInfo(1);
  ASSERT_TRUE(Until([] { return SessionAssistant::main && SessionAssistant::main->CanIWait(); }));
  host.StepFrames(60);
  ASSERT_TRUE(UIAssistant::main);
  EXPECT_EQ(UIAssistant::main->currentPage, "Field");
  for (const char* item : {"spoon", "finger", "hand", "shaker"}) {
    ASSERT_TRUE(Bar(item)) << item;
    EXPECT_TRUE(Bar(item)->gameObject().activeInHierarchy()) << item;
  }
  auto* count = world().Find("Booster_shaker")->transform().Find("Owned/Count")->gameObject().GetComponent<eng::UILabel>();
  EXPECT_EQ(count->text, "12");
  EXPECT_TRUE(present.SaveScreenshot((out / "boosters.png").string()));

  // None owned: the store, with the booster recorded as chosen.
  Bar("finger")->onClick.Invoke();
  ASSERT_TRUE(Until([this] { return PagesQuiet(); }));
  EXPECT_EQ(UIAssistant::main->currentPage, "Store");
  EXPECT_EQ(BoosterButton::boosterSelectedId, "finger");
  for (const char* lng : {"EN", "KO", "DE", "TH"}) {
    LngKit::SetLng(lng);
    UIAssistant::main->ShowPage("Field");
    host.StepFrames(2);
    UIAssistant::main->ShowPage("Store");
    host.StepFrames(10);
    EXPECT_TRUE(present.SaveScreenshot((fs::temp_directory_path() / ("boosters-store-" + std::string(lng) + ".png")).string()));
  }
  LngKit::SetLng("EN");
  UIAssistant::main->ShowPage("Field");
  host.StepFrames(10);

  // Owned: the booster's page, and the board's swaps wait meanwhile.
  Bar("spoon")->onClick.Invoke();
  host.StepFrames(10);
  EXPECT_EQ(UIAssistant::main->currentPage, "Spoon");
  EXPECT_TRUE(present.SaveScreenshot((fs::temp_directory_path() / "boosters-spoon.png").string()));
  // A tap on a cell: the spoon strikes, is used up, and the board page comes back.
  Slot* cell = Slot::GetSlot(4, 4);
  ASSERT_TRUE(cell);
  eng::Camera* cam = world().Find("Main Camera")->GetComponent<eng::Camera>();
  eng::Vector3 at = cam->WorldToScreenPoint(cell->transform().position());
  host.input().InjectTap({at.x, at.y}, eng::PointerKind::Mouse);
  host.StepFrames(45);
  EXPECT_TRUE(present.SaveScreenshot((fs::temp_directory_path() / "boosters-strike.png").string()));
  ASSERT_TRUE(Until([] { return UIAssistant::main->currentPage == "Field"; }));
  EXPECT_EQ(profile.Item("spoon"), 2);
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

// The stage-info popup's toggles equip a start-up booster, and the level's board then makes
// it, takes its item and spends its first batch once the board is quiet.
TEST_F(BoosterScreens, AToggleOnTheStageInfoEquipsABoosterTheLevelThenUses) {
  ReachLobby();
  UserProfile& profile = *ProfileAssistant::main->local_profile;
  profile.SetItem("bombs", 2);
  profile.SetItem("rainbow", 0);
  SUBoosterButton::bag.clear();
  UiLevelInfo::ins->BringIn(1);
  ASSERT_TRUE(Until([this] { return AtRest(); }));
  auto toggle = [this](const char* item) {
    return world().Find(std::string("SUBooster_") + item)->GetComponent<SUBoosterButton>();
  };
  toggle("rainbow")->button->onClick.Invoke();  // none owned: stays off
  EXPECT_FALSE(toggle("rainbow")->equiped());
  toggle("bombs")->button->onClick.Invoke();
  EXPECT_TRUE(toggle("bombs")->equiped());
  EXPECT_TRUE(toggle("bombs")->selected->activeSelf());
  EXPECT_EQ(SUBoosterButton::bag, std::vector<std::string>{"bombs"});
  UiLevelInfo::ins->OnBtnPlay();
  ASSERT_TRUE(Until([this] { return LevelReady(); }));
  ASSERT_TRUE(Until([] { return SUBoosterButton::bag.empty(); }));
  EXPECT_EQ(profile.Item("bombs"), 1);
  auto boosters = world().FindObjectsOfType<SUBooster>();
  ASSERT_EQ(boosters.size(), 1u);
  eng::Ref<SUBooster> b = boosters.front();
  ASSERT_TRUE(Until([&] { return !b || b->count < b->total; }));
}

}  // namespace
}  // namespace game::test
