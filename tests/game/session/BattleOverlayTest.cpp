#include "game/ui/UiBase.h"
#include "tests/game/session/SessionFixture.h"

namespace game::test {
namespace {

// An overlay that takes a few frames to go once dismissed, as a closing banner does.
class FadingOverlay : public UiBase {
 public:
  static constexpr int kFadeFrames = 5;
  int bringIns = 0;
  int dismisses = 0;

  void MakeSingleton() override {}
  void BringIn() override {
    ++bringIns;
    fading_ = -1;
    gameObject().SetActive(true);
  }
  void DissMiss() override {
    ++dismisses;
    fading_ = kFadeFrames;
  }

 protected:
  void Update() override {
    if (fading_ > 0 && --fading_ == 0) gameObject().SetActive(false);
  }

 private:
  int fading_ = -1;
};

class BattleOverlay : public SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    UserData::data->quickBattle = false;
    overlay = host.world().CreateObject("BattleOverlay")->AddComponent<FadingOverlay>();
    session->battleOverlay = overlay.get();
  }
  eng::Ref<FadingOverlay> overlay;
};

// The fight's overlay calls are the session's overlay in and out: the board is held from the
// start until the overlay has really gone.
TEST_F(BattleOverlay, IsTheSessionsAndHoldsTheBoardUntilItHasGone) {
  BattleHooks& hooks = battle->hooks();
  ASSERT_FALSE(hooks.IsBattleOverlayUp());
  hooks.StartBattleOverlay();
  EXPECT_TRUE(session->fakeShuffleActive2);
  EXPECT_TRUE(hooks.IsBattleOverlayUp());
  EXPECT_TRUE(session->IsPuzzleHoldeByBattle());
  EXPECT_EQ(overlay->bringIns, 1);

  hooks.StopBattleOverlay();
  EXPECT_EQ(overlay->dismisses, 1);
  host.StepFrames(FadingOverlay::kFadeFrames - 2);
  EXPECT_TRUE(hooks.IsBattleOverlayUp());
  EXPECT_TRUE(session->IsPuzzleHoldeByBattle());
  ASSERT_TRUE(Until(FadingOverlay::kFadeFrames, [&] { return !hooks.IsBattleOverlayUp(); }));
  EXPECT_FALSE(session->IsPuzzleHoldeByBattle());
}

// The fight itself raises the overlay when it has work and takes it down when done.
TEST_F(BattleOverlay, TheFightRaisesItForAnAttackAndTakesItDown) {
  Start();
  ASSERT_TRUE(Until(5 * 60, [&] { return session->isPlaying && !session->timeLock; }));
  const int hero = units->GetLiveHeros().front();
  ScoreToDamage::ins->AddDamageA(hero, 10);
  ASSERT_TRUE(Until(5 * 60, [&] { return session->fakeShuffleActive2; }));
  EXPECT_EQ(overlay->bringIns, 1);
  EXPECT_TRUE(session->IsPuzzleHoldeByBattle());
  ASSERT_TRUE(Until(20 * 60, [&] { return ScoreToDamage::ins->GetListAtkHero().empty() && !session->fakeShuffleActive2; }));
  EXPECT_GE(overlay->dismisses, 1);
  EXPECT_FALSE(session->IsPuzzleHoldeByBattle());
}

}  // namespace
}  // namespace game::test
