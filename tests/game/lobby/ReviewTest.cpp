/*
 * Checks when the review popup asks, what its answers store and open, and which store link each
 * platform gets. The popup tests set a level and call ShowReviewPopup directly, with no battle
 * played. Two records carry the results: the watched key in the settings, which stops further
 * asking, and the app's list of opened links. Because the key persists between popups in a test,
 * the order of answers decides whether the next level asks.
 */
#include "engine/core/World.h"
#include "game/lobby/ServiceAssistant.h"
#include "game/lobby/UiReview.h"
#include "game/ui/UiSystem.h"
#include "tests/game/app/LobbyFixture.h"

namespace game::test {
namespace {

// A level asks when it leaves 5 after division by 10 and the watched value is 0: 15 asks, 10 does
// not, and 15 with watched 1 does not.
TEST(Review, AsksAfterEveryTenthStageFromTheFifthUntilConfirmed) {
  struct Case {
    int level, watched;
    bool asks;
  } cases[] = {{5, 0, true},  {15, 0, true}, {25, 0, true}, {10, 0, false},
               {4, 0, false}, {6, 0, false}, {5, 1, false}, {15, 1, false}};
  for (const auto& c : cases) EXPECT_EQ(UiReview::AsksAfter(c.level, c.watched), c.asks) << c.level << " " << c.watched;
}

class ReviewPopup : public LobbyFixture {
 protected:
  static UiReview& R() { return *UiReview::ins; }
  void WinLevel(int level) {
    GameSetting::SetLevel(level);
    R().ShowReviewPopup();
  }
  void WaitOpen() {
    ASSERT_TRUE(Until([] { return R().state() == UiBase::UiState::Opend; }));
  }
  // Also waits for the input block to lift, so the next popup or key press is not swallowed.
  void WaitClosed() {
    ASSERT_TRUE(Until([] { return !R().isOpen() && !UiSystem::IsUiBlock(); }));
  }
  // Stars are numbered from 1 and the children from 0, so Star(2) is the second child.
  eng::GameObject& Star(int n) { return R().transStars->children()[size_t(n - 1)]->gameObject(); }
  // A star's first child is its lit picture; counting the active ones gives the score on display.
  int LitStars() {
    int lit = 0;
    for (eng::Transform* star : R().transStars->children()) lit += star->children().front()->gameObject().activeSelf();
    return lit;
  }
  size_t Opened() { return world().app().openedUrls().size(); }
};

TEST_F(ReviewPopup, ShowsAfterFiveAndFifteenButNotTen) {
  ReachLobby();
  for (int level : {5, 10, 15}) {
    SCOPED_TRACE(level);
    WinLevel(level);
    if (level == 10) {
      EXPECT_FALSE(R().isOpen());
      continue;
    }
    WaitOpen();
    R().OnNo();
    WaitClosed();
  }
  EXPECT_EQ(Opened(), 0u);
  // No leaves the key at 0, which is why level 15 could ask again after level 5 was declined.
  EXPECT_EQ(world().settings().GetInt(UiReview::kWatchedKey, 0), 0);
}

TEST_F(ReviewPopup, YesWithFewStarsClosesWithoutTheStoreAndNeverAsksAgain) {
  ReachLobby();
  WinLevel(5);
  WaitOpen();
  // The popup opens with five stars preset, so Yes without a tap counts as a full score.
  EXPECT_EQ(R().nReviewScore, 5);
  EXPECT_EQ(LitStars(), 5);
  // A tap on the second star lights the first two and puts out the rest.
  R().OnClickStar(Star(2));
  EXPECT_EQ(R().nReviewScore, 2);
  EXPECT_EQ(LitStars(), 2);
  EXPECT_TRUE(Star(1).transform().children().front()->gameObject().activeSelf());
  EXPECT_FALSE(Star(3).transform().children().front()->gameObject().activeSelf());
  R().OnYes();
  WaitClosed();
  EXPECT_EQ(Opened(), 0u);
  // Yes sets the key even with a low score, so level 15 below stays quiet although it would
  // otherwise ask.
  EXPECT_EQ(world().settings().GetInt(UiReview::kWatchedKey, 0), 1);
  WinLevel(15);
  EXPECT_FALSE(R().isOpen());
}

TEST_F(ReviewPopup, YesWithFiveStarsOpensTheStorePage) {
  ReachLobby();
  WinLevel(15);
  WaitOpen();
  R().OnYes();
  WaitClosed();
  ASSERT_EQ(Opened(), 1u);
  EXPECT_EQ(world().app().openedUrls().back(), "market://details?id=" + world().app().identifier);
  // The back key answers No like the blind.
  world().settings().SetInt(UiReview::kWatchedKey, 0);
  WinLevel(25);
  WaitOpen();
  host.input().InjectKeyPress(eng::Key::Escape);
  WaitClosed();
  EXPECT_EQ(Opened(), 1u);
}

TEST_F(ReviewPopup, StoreLinksByPlatform) {
  ReachLobby();
  ASSERT_TRUE(ServiceAssistant::main);
  ServiceAssistant& s = *ServiceAssistant::main;
  s.ios_AppID = "123";
  const std::string id = world().app().identifier;
  struct Case {
    eng::RuntimePlatform platform;
    std::string link;
  } cases[] = {
      {eng::RuntimePlatform::Android, "market://details?id=" + id},
      {eng::RuntimePlatform::LinuxEditor, s.storeWebHost + "/store/apps/details?id=" + id},
      {eng::RuntimePlatform::IPhonePlayer, "itms-apps://" + s.iosStoreHost + "/app/id123"},
      {eng::RuntimePlatform::LinuxPlayer, s.fallbackLink},
  };
  // The platform is passed in, so one run covers the links of them all.
  for (const auto& c : cases) EXPECT_EQ(s.GetAppLink(c.platform), c.link) << int(c.platform);
  EXPECT_EQ(s.DeveloperPageLink(), s.storeWebHost + "/store/apps/dev?id=" + s.developerId);
  // The rate-it answers mark the offer as answered; only rate opens the link.
  s.NoThanks();
  EXPECT_TRUE(s.rate_it_showed);
  EXPECT_EQ(world().settings().GetInt(ServiceAssistant::kRatedKey, 0), 1);
  EXPECT_EQ(Opened(), 0u);
  s.RateIt();
  ASSERT_EQ(Opened(), 1u);
  EXPECT_EQ(world().app().openedUrls().back(), s.fallbackLink);
  EXPECT_FALSE(world().app().runInBackground);
}

}  // namespace
}  // namespace game::test
