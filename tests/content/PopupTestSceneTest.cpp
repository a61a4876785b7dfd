#include "content/ui/PopupTestScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/HeadlessHost.h"
#include "game/data/ItemDic.h"
#include "game/data/LngKit.h"
#include "game/ui/UiLanguage.h"
#include "game/ui/UiMsg.h"
#include "game/ui/UiSystem.h"
#include "game/ui/UiToast.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

// The developer scene that opens the shared popups, driven by taps as a player would.
class PopupTestScene : public ::testing::Test {
 protected:
  void SetUp() override {
    UiSystem::ResetCounters();
    ItemDic::Reset();
    LngKit::Reset();
    content::RegisterPopupTestScene(host.world());
    ASSERT_TRUE(host.world().scenes().LoadScene(content::kPopupTestScene));
    host.StepFrame();
    LngKit::SetLng("EN");
  }
  void TearDown() override {
    ItemDic::Reset();
    LngKit::Reset();
    UiSystem::ResetCounters();
  }
  void Tap(float x, float y) {
    host.input().InjectTap({x, y});
    host.StepFrame();
  }
  bool Settle() { return host.UpdateUntil(60, [] { return !UiSystem::IsUiBlock(); }); }

  eng::HeadlessHost host;
};

TEST_F(PopupTestScene, ItsButtonsOpenTheLanguagePopupAMessageBoxAndAToast) {
  ASSERT_TRUE(UiLanguage::ins);
  Tap(360, 800);
  ASSERT_TRUE(Settle());
  ASSERT_TRUE(UiLanguage::ins->gameObject().activeSelf());
  Tap(213, 950);  // the first language button: Korean
  EXPECT_EQ(LngKit::currentLanguage(), "KO");
  host.input().InjectKeyPress(eng::Key::Escape);
  host.StepFrame();
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(UiLanguage::ins->gameObject().activeSelf());

  Tap(360, 684);
  EXPECT_TRUE(UiSystem::IsUiBlock());
  ASSERT_TRUE(Settle());
  Tap(360, 568);  // under the box's blind: the toast button is not reached
  EXPECT_FALSE(UiToast::ins->gameObject().activeSelf());
}

}  // namespace
}  // namespace game::test
