#include "content/level/LadybirdPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/ui/UIRoot.h"
#include "game/board/UiLadyBird.h"
#include "game/data/ItemDic.h"
#include "game/data/LngKit.h"
#include "game/data/Msg.h"
#include "game/ui/UiSystem.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

class LadybirdPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    UiSystem::ResetCounters();
    ItemDic::Reset();
    LngKit::Reset();
    ASSERT_FALSE(ItemDic::Init());
    LngKit::SetLng("DE");
    eng::UIRoot* root = eng::UIRoot::Create(host.world(), "Level UI Root", 5);
    content::BuildLadybirdPanel(root->gameObject());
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
  ASSERT_TRUE(host.UpdateUntil(60, [&panel] { return panel.state() == UiBase::UiState::Opend; }));
  EXPECT_EQ(panel.lbDesc->text, Msg::SELECT_BLOCK_TO_DESTROY());
  ASSERT_TRUE(panel.colBtn);
  EXPECT_TRUE(panel.colBtn->enabled());
  // The panel never holds the board's input: the player taps the board through it.
  EXPECT_FALSE(UiSystem::IsUiBlock());

  panel.OnBtnCancel();
  EXPECT_EQ(cancelled, 1);
  EXPECT_FALSE(panel.colBtn->enabled());
  panel.DissMiss();
  EXPECT_TRUE(host.UpdateUntil(60, [&panel] { return !panel.gameObject().activeSelf(); }));
  EXPECT_EQ(cancelled, 1);
}

}  // namespace
}  // namespace game::test
