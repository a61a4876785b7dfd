// Statics outside any object belong to the running world: what one world leaves in them is
// gone for the next, in one process, whatever ran before.
#include "engine/platform/HeadlessHost.h"
#include "game/data/LngKit.h"
#include "game/data/TimeHandler.h"
#include "game/player/UserData.h"
#include "game/rules/GameSetting.h"
#include "game/ui/CPanel.h"
#include "game/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <memory>

namespace game {
namespace {

TEST(WorldStatics, ANewWorldStartsClean) {
  {
    eng::HeadlessHost first;
    UiSystem::uiAnimationA = 2;
    UiSystem::loading = 1;
    CPanel::uiAnimation = 3;
    GameSetting::pSelectLevel = 7;
    UserData::data = std::make_unique<UserData>();
    LngKit::SetLng("EN");
    TimeHandler::Pause(true);
  }
  eng::HeadlessHost second;
  EXPECT_FALSE(UiSystem::IsInputBlock());
  EXPECT_EQ(CPanel::uiAnimation, 0);
  EXPECT_EQ(GameSetting::selectedLevel(), -1);
  EXPECT_FALSE(UserData::data) << "the live record went with its world";
  EXPECT_EQ(LngKit::currentLanguage(), "KO");
  EXPECT_EQ(TimeHandler::pauseCount(), 0);
  EXPECT_EQ(second.world().time().timeScale, 1.0f);
}

TEST(WorldStatics, LeftoversFromCodeRunWithoutAWorldGoWithTheNextWorld) {
  UserData::data = std::make_unique<UserData>();
  UiSystem::uiAnimationA = 1;
  eng::HeadlessHost host;
  EXPECT_FALSE(UserData::data);
  EXPECT_FALSE(UiSystem::IsUiBlock());
}

}  // namespace
}  // namespace game
