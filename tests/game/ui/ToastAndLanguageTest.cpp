/*
 * Checks the toast, the flash and the language popup as the popup layer builds them, reached
 * through their static ins pointers. Toast and flash are timed by counting frames until their
 * object goes inactive, with time running and stopped. The language tests call the buttons'
 * handlers directly, then compare the button sprites, the current language and what the store
 * received.
 */
#include "content/ui/PopupTemplates.h"
#include "engine/core/GameObject.h"
#include "game/data/LngKit.h"
#include "game/ui/UiLanguage.h"
#include "game/ui/UiToast.h"
#include "tests/game/ui/MsgFixture.h"

#include <vector>

namespace game::test {
namespace {

class PlacedPopups : public MsgScene {
 protected:
  void SetUp() override {
    // The base set-up has to run first, because the layer is built under the UI root it provides.
    MsgScene::SetUp();
    content::BuildPopupLayer(world(), rootTransform());
  }
  // Returns the frames stepped until go is inactive: 0 if it is hidden already, limit if it does
  // not hide in time. A caller needs an upper bound below limit to notice the second case, as with
  // 105 against 200.
  int FramesUntilHidden(eng::GameObject& go, int limit) {
    int frames = 0;
    while (go.activeSelf() && frames < limit) {
      host.StepFrame();
      ++frames;
    }
    return frames;
  }
};

TEST_F(PlacedPopups, TheSceneRegistersThemHidden) {
  ASSERT_TRUE(UiToast::ins && UiFlash::ins && UiLanguage::ins);
  EXPECT_FALSE(UiToast::ins->gameObject().activeSelf());
  EXPECT_FALSE(UiFlash::ins->gameObject().activeSelf());
  EXPECT_FALSE(UiLanguage::ins->gameObject().activeSelf());
  EXPECT_EQ(UiLanguage::ins->leafLngSelecteds.size(), 16u);
}

TEST_F(PlacedPopups, AToastHoldsItsSecondInUnscaledTimeAndNeverBlocksInput) {
  // At scale 0 a toast timed in scaled time would not end, and the count would stop at 200. The
  // same bounds for both scales show that the scale plays no part.
  for (float scale : {1.0f, 0.0f}) {
    SCOPED_TRACE(scale);
    world().SetTimeScale(scale);
    UiToast::ins->Init("Automatically used sandglass");
    UiToast::ins->BringIn();
    EXPECT_EQ(UiToast::ins->lbMsg->text, "Automatically used sandglass");
    EXPECT_FALSE(UiSystem::IsInputBlock());
    EXPECT_EQ(UiBlind::Count(), 0u);
    // In: about 0.3 s, hold 1 s, out 0.3 s: some 96 frames at 60 a second.
    int frames = FramesUntilHidden(UiToast::ins->gameObject(), 200);
    EXPECT_GE(frames, 90);
    EXPECT_LE(frames, 105);
  }
}

TEST_F(PlacedPopups, ANewToastStartsOverWithItsText) {
  UiToast::ins->Init("First");
  UiToast::ins->BringIn();
  // The first toast is then about 60 frames into its 96. Without a fresh start the second would
  // hide after some 36 frames, well short of 90.
  host.StepFrames(60);
  UiToast::ins->Init("Second");
  UiToast::ins->BringIn();
  EXPECT_EQ(UiToast::ins->lbMsg->text, "Second");
  EXPECT_GE(FramesUntilHidden(UiToast::ins->gameObject(), 200), 90);
}

TEST_F(PlacedPopups, AFlashHidesASecondOfScaledTimeAfterItsOff) {
  UiFlash::ins->BringIn();
  host.StepFrames(10);
  // Time stops before the flash is told to go, so the 120 frames that follow, two unscaled
  // seconds, must not use up any of its wait. Once time runs again the full second is still due,
  // about 60 frames.
  world().SetTimeScale(0);
  UiFlash::ins->DissMiss();
  host.StepFrames(120);
  EXPECT_TRUE(UiFlash::ins->gameObject().activeSelf());
  world().SetTimeScale(1);
  int frames = FramesUntilHidden(UiFlash::ins->gameObject(), 200);
  EXPECT_GE(frames, 58);
  EXPECT_LE(frames, 63);
}

class LanguagePopup : public PlacedPopups {
 protected:
  // Opens the popup, collecting its answers, and waits for the animation, during which input is
  // blocked. A failed ASSERT here leaves this helper alone; the calling test goes on.
  void Open() {
    UiLanguage::ins->BringIn([this](Result r) { answers.push_back(r); });
    ASSERT_TRUE(SettleUi());
  }
  // Gives the codes of the lit buttons in list order. A sprite that is neither on nor off fails
  // the test, so a button that was not drawn cannot pass as unlit.
  std::vector<std::string> LitButtons() {
    std::vector<std::string> lit;
    for (auto& leaf : UiLanguage::ins->leafLngSelecteds) {
      const std::string& sprite = leaf->stBg->spriteName;
      EXPECT_TRUE(sprite == LeafLngSelected::BgOn || sprite == LeafLngSelected::BgOff) << sprite;
      if (sprite == LeafLngSelected::BgOn) lit.push_back(leaf->lng);
    }
    return lit;
  }
  // Null when no button has exactly this code; the tests use the result unchecked.
  LeafLngSelected* Button(const std::string& lng) {
    for (auto& leaf : UiLanguage::ins->leafLngSelecteds)
      if (leaf->lng == lng) return leaf.get();
    return nullptr;
  }
  std::vector<Result> answers;
};

TEST_F(LanguagePopup, OnlyTheCurrentLanguageIsLitAfterEveryChange) {
  Open();
  EXPECT_EQ(LitButtons(), std::vector<std::string>{"EN"});
  for (const char* lng : {"KO", "PT-BR", "RU"}) {
    Button(lng)->OnUi_Hit();
    EXPECT_EQ(LngKit::currentLanguage(), lng);
    EXPECT_EQ(LitButtons(), std::vector<std::string>{lng});
  }
  EXPECT_EQ(store->stored, "RU");
}

TEST_F(LanguagePopup, ChoosingTheCurrentLanguageChangesAndRedrawsNothing) {
  Open();
  int writes = store->writes;
  // A sprite name the popup does not use: a redraw would overwrite it, so finding it unchanged
  // shows that none took place.
  Button("KO")->stBg->spriteName = "Marked";
  Button("EN")->OnUi_Hit();
  EXPECT_EQ(store->writes, writes);
  EXPECT_EQ(Button("KO")->stBg->spriteName, "Marked");
}

TEST_F(LanguagePopup, TheBlindAndTheBackKeyAnswerCancelAndLeaveClosingToTheOpener) {
  Open();
  // The tap only answers Cancel and leaves the popup open, so the back press still finds its
  // handler and adds the second Cancel.
  TapCorner();
  PressBack();
  host.StepFrame();
  EXPECT_EQ(answers, (std::vector<Result>{Result::Cancel, Result::Cancel}));
  EXPECT_TRUE(UiLanguage::ins->gameObject().activeSelf());
  // The test now acts as the opener and closes the popup itself.
  UiLanguage::ins->DissMiss();
  ASSERT_TRUE(SettleUi());
  EXPECT_FALSE(UiLanguage::ins->gameObject().activeSelf());
  EXPECT_EQ(UiBlind::Count(), 0u);
  EXPECT_EQ(UiLanguage::ins->state(), UiBase::UiState::Closed);
}

TEST_F(LanguagePopup, ItsTitleShowsTheCurrentLanguagesOwnName) {
  Open();
  auto* title = UiLanguage::ins->transform().Find("Body/Animation/BG/Title");
  ASSERT_TRUE(title);
  auto* label = title->gameObject().GetComponent<LeafLng>();
  Button("KO")->OnUi_Hit();
  EXPECT_EQ(label->lbLng->text, LngKit::GetCurrentLanguage());
  // The label carries the code in lower case, while the button and LngKit use KO.
  EXPECT_EQ(label->lbLng->language, "ko");
}

}  // namespace
}  // namespace game::test
