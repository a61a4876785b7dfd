/*
 * Drives the ladybird panel through opening, cancelling and closing on a headless host, and saves
 * pictures of it in two languages. The fixture builds the panel under a fresh UI root for each
 * test and leaves it hidden; the tests then step frames until the panel reaches the state they
 * wait for.
 */
#include "content/level/LadybirdPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/host/Presentation.h"
#include "engine/render/RenderSystem.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/ui/UIRoot.h"
#include "game/board/UiLadyBird.h"
#include "game/data/ItemDic.h"
#include "game/data/LngKit.h"
#include "game/data/Msg.h"
#include "game/ui/UiSystem.h"
#include "game/ui/Util.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace game::test {
namespace {

class LadybirdPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    // These hold static state that outlives a test, so each test starts from a reset.
    UiSystem::ResetCounters();
    ItemDic::Reset();
    LngKit::Reset();
    ASSERT_FALSE(ItemDic::Init());
    LngKit::SetLng("DE");
    eng::UIRoot* root = eng::UIRoot::Create(host.world(), "Level UI Root", 5);
    content::BuildLadybirdPanel(root->gameObject());
    // Runs after the panel is built, because ChangeLayer reaches only the children that exist at
    // the time.
    Util::ChangeLayer(root->gameObject(), eng::UIRoot::kUiLayer);
    host.StepFrame();
  }
  void TearDown() override {
    ItemDic::Reset();
    LngKit::Reset();
  }
  eng::HeadlessHost host;
};

TEST_F(LadybirdPanel, OpensWithTheHintCancelsOnceAndGoes) {
  ASSERT_TRUE(UiLadyBird::ins);
  UiLadyBird& panel = *UiLadyBird::ins;
  EXPECT_FALSE(panel.gameObject().activeSelf());
  int cancelled = 0;
  panel.BringIn([&cancelled] { ++cancelled; });
  EXPECT_TRUE(panel.gameObject().activeSelf());
  // Opening takes several frames, so the test waits for the state, with 60 as the limit, before
  // reading the labels.
  ASSERT_TRUE(host.UpdateUntil(60, [&panel] { return panel.state() == UiBase::UiState::Opend; }));
  EXPECT_EQ(panel.lbDesc->text, Msg::SELECT_BLOCK_TO_DESTROY());
  EXPECT_EQ(panel.lbCancel->text, Msg::CANCEL());
  ASSERT_TRUE(panel.colBtn);
  EXPECT_TRUE(panel.colBtn->enabled());
  // The panel never holds the board's input: the player taps the board through it.
  EXPECT_FALSE(UiSystem::IsUiBlock());

  panel.OnBtnCancel();
  // The callback runs inside OnBtnCancel and the button's collider is off at once, with no frame
  // stepped in between.
  EXPECT_EQ(cancelled, 1);
  EXPECT_FALSE(panel.colBtn->enabled());
  panel.DissMiss();
  EXPECT_TRUE(host.UpdateUntil(60, [&panel] { return !panel.gameObject().activeSelf(); }));
  // Closing after a cancel must not report it a second time.
  EXPECT_EQ(cancelled, 1);
}


// The open panel drawn headless in German and Korean. With MORVANE_SCREENS set to a folder
// the pictures go there as ladybird-panel-de.png and -ko.png; otherwise into the temporary
// folder.
TEST_F(LadybirdPanel, DrawnInGermanAndKorean) {
  for (const char* lng : {"DE", "KO"}) {
    SCOPED_TRACE(lng);
    // Replaces the language chosen in SetUp; it is set before BringIn so that the panel opens with
    // it.
    LngKit::SetLng(lng);
    UiLadyBird::ins->BringIn([] {});
    ASSERT_TRUE(host.UpdateUntil(60, [] { return UiLadyBird::ins->state() == UiBase::UiState::Opend; }));
    host.StepFrames(2);
    auto& present = eng::Presentation::Of(host.world());
    present.RenderNow();
    SDL_Surface* frame = present.render().renderer().Surface();
    const char* dir = std::getenv("MORVANE_SCREENS");
    const std::filesystem::path out = (dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path()) /
                                      ("ladybird-panel-" + std::string(lng == std::string("DE") ? "de" : "ko") + ".png");
    // IMG_SavePNG returns 0 on success. Only the writing is checked; the picture itself is left
    // for a person to look at.
    EXPECT_EQ(IMG_SavePNG(frame, out.string().c_str()), 0) << IMG_GetError();
    UiLadyBird::ins->DissMiss();
    // Waits until the panel is hidden, so the next language starts from a closed one.
    ASSERT_TRUE(host.UpdateUntil(60, [] { return !UiLadyBird::ins->gameObject().activeSelf(); }));
  }
}

}  // namespace
}  // namespace game::test
