/*
 * Drives the package popup through the shop fixture and checks when an offer appears, what a
 * purchase changes, and what a refusal or an early close leaves in place. A test calls Start, then
 * WinLevel, which may open the popup; it waits for the Opend state before choosing, and for the
 * popup to close before reading results. The step and the highest level shown are kept in the
 * world's settings, so each WinLevel in a test builds on the ones before it.
 */
#include <filesystem>

#include "engine/host/Presentation.h"
#include "game/data/Msg.h"
#include "game/lobby/UiResource.h"
#include "game/shop/PurchaseGoods.h"
#include "game/ui/UiSystem.h"
#include "game/ui/Util.h"
#include "tests/game/shop/ShopFixture.h"

namespace game::test {
namespace {

// An offer needs a level that is a multiple of ten and above the highest one shown, and a step
// that is not negative. With 10 already shown, level 20 offers but a second 10 does not; 60 is new
// above 50, yet step -1 refuses it. Level 0 is a multiple of ten but not above the 0 shown.
TEST(PackageOffers, OnlyANewMultipleOfTenOffers) {
  struct Case {
    int level, step, shown;
    bool offers;
  } cases[] = {
      {10, 0, 0, true},   {10, 0, 10, false}, {20, 0, 10, true},   {30, 1, 50, false}, {15, 0, 0, false},
      {25, 2, 20, false}, {50, 3, 40, true},  {60, -1, 50, false}, {0, 0, 0, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(UiPackage::OffersAt(c.level, c.step, c.shown), c.offers) << c.level << " " << c.step << " " << c.shown;
}

class PackageOffer : public ShopFixture {
 protected:
  // A missing key reads as 0, the step of the first package, so this cannot tell an unset step
  // from a stored 0.
  int Step() { return world().settings().GetInt(UiPackage::kStepKey, 0); }
  // Waits on both sides of the refusal: the popup must be fully open before OnNo, and the UI block
  // must be gone before the next level is won.
  void Decline() {
    ASSERT_TRUE(Until([] { return Package().state() == UiBase::UiState::Opend; }));
    Package().OnNo();
    ASSERT_TRUE(Until([] { return !Package().isOpen() && !UiSystem::IsUiBlock(); }));
  }
};

TEST_F(PackageOffer, OffersAtTenTwentyThirtyFiftyFollowTheStepAndTheHighestLevel) {
  Start(eng::SandboxAnswer::Approve);
  OpenShop();  // the rows exist, so an offer adds its row at once
  Shop().DissMiss();
  ASSERT_TRUE(Until([] { return !Shop().isOpen(); }));
  // The levels run in this order on the same settings. The second 10 is not new, 15 is no multiple
  // of ten, and 30 comes after 50 and so lies below the highest level shown. The list stays the
  // same throughout because a refusal leaves the step at 0, so the same package is offered again
  // without a second row.
  struct Case {
    int level;
    bool offered;
    std::string list;
  } cases[] = {
      {10, true, "beginnerpackage"}, {10, false, "beginnerpackage"}, {15, false, "beginnerpackage"},
      {20, true, "beginnerpackage"}, {50, true, "beginnerpackage"},  {30, false, "beginnerpackage"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    WinLevel(c.level);
    EXPECT_EQ(Package().isOpen(), c.offered);
    EXPECT_EQ(PkgList(), c.list);
    EXPECT_EQ(PkgRows(), 1u);
    // Only an open popup can be declined; otherwise the wait for Opend inside Decline would fail
    // the test.
    if (c.offered) Decline();
  }
  // Winning 30 after 50 must not lower the stored level.
  EXPECT_EQ(world().settings().GetInt(UiPackage::kShowStageKey, 0), 50);
  EXPECT_EQ(Step(), 0);
}

TEST_F(PackageOffer, APurchaseGrantsOnceAdvancesTheStepAndRemovesTheRow) {
  // The key is there from the start, so its absence after the purchase shows that it was removed,
  // not that it never existed.
  world().settings().SetString(UiPackage::kInCashshopKey, "old");
  Start(eng::SandboxAnswer::Approve);
  WinLevel(10);
  ASSERT_TRUE(Until([] { return Package().state() == UiBase::UiState::Opend; }));
  OpenShop();  // rows built from the offered list
  ASSERT_EQ(PkgRows(), 1u);
  // Taken after the offer, so the differences below come from the purchase alone.
  const int cash = U().cash(), gold = U().gold(), hearts = U().pLive;
  Package().OnYes();
  ASSERT_TRUE(Until([] { return !Package().isOpen() && !InAppPurchase::ins->busy(); }));
  const PurchaseGoods& goods = kPackageOffers[0].goods;
  EXPECT_EQ(U().cash(), cash + goods.diamonds);
  EXPECT_EQ(U().gold(), gold + goods.gold);
  EXPECT_EQ(U().pLive, hearts + goods.hearts);
  EXPECT_EQ(UiResource::ins->lbGold->text, Util::IntToCost(U().gold()));
  EXPECT_EQ(Toast(), "Purchase Complete");
  EXPECT_EQ(Step(), 1);
  // The popup holds its own copy of the step, which must follow the stored one.
  EXPECT_EQ(Package().nPackageStep, 1);
  EXPECT_EQ(PkgList(), "");
  EXPECT_FALSE(world().settings().HasKey(UiPackage::kInCashshopKey));
  // The list is empty at once, but the row is counted only after another frame.
  host.StepFrame();
  EXPECT_EQ(PkgRows(), 0u);
  EXPECT_EQ(U().grantedPurchases.size(), 1u);
  // The next offer is the next package.
  WinLevel(20);
  // Level 20 is above the 10 already shown, and step 1 now picks the second package.
  EXPECT_EQ(PkgList(), "travelerpackage");
}

TEST_F(PackageOffer, ClosingThePopupMidPurchaseNeitherLosesNorDoublesTheGrant) {
  // The prompt keeps the payment open until Answer is called, which lets the popup close while the
  // purchase is still under way.
  auto prompt = std::make_shared<HeldPrompt>();
  Start(prompt);
  WinLevel(10);
  ASSERT_TRUE(Until([] { return Package().state() == UiBase::UiState::Opend; }));
  const int cash = U().cash();
  Package().OnYes();
  ASSERT_TRUE(prompt->pending);
  // The back key no longer closes it; the blind does.
  host.input().InjectKeyPress(eng::Key::Escape);
  host.StepFrame();
  EXPECT_TRUE(Package().isOpen());
  Package().OnTryClose();
  ASSERT_TRUE(Until([] { return !Package().isOpen(); }));
  // A second buy waits for the first.
  Package().onSelect = [](Result) {};
  // The service itself refuses a second buy while one is pending, whether or not the popup is
  // still open.
  EXPECT_FALSE(InAppPurchase::ins->BuyProduct("beginnerpackage", {}));
  prompt->Answer(true);
  ASSERT_TRUE(Until([] { return !InAppPurchase::ins->busy(); }));
  EXPECT_EQ(U().cash(), cash + kPackageOffers[0].goods.diamonds);
  EXPECT_EQ(Step(), 1);
  EXPECT_EQ(Toast(), "Purchase Complete");
  // Gives a second grant time to turn up before the diamonds and the recorded ids are counted
  // again.
  host.StepFrames(30);
  EXPECT_EQ(U().cash(), cash + kPackageOffers[0].goods.diamonds);
  EXPECT_EQ(U().grantedPurchases.size(), 1u);
}

TEST_F(PackageOffer, AFailedPurchaseKeepsStepKeysAndRow) {
  Start(eng::SandboxAnswer::Decline);
  WinLevel(10);
  ASSERT_TRUE(Until([] { return Package().state() == UiBase::UiState::Opend; }));
  const int cash = U().cash();
  Package().OnYes();
  ASSERT_TRUE(Until([] { return !Package().isOpen() && !InAppPurchase::ins->busy(); }));
  EXPECT_EQ(Toast(), "Purchase Fail");
  EXPECT_EQ(U().cash(), cash);
  EXPECT_EQ(Step(), 0);
  EXPECT_EQ(PkgList(), "beginnerpackage");
}

TEST_F(PackageOffer, AfterTheFourthPurchaseNothingIsOffered) {
  Start(eng::SandboxAnswer::Approve);
  for (int step = 0; step < 4; ++step) {
    SCOPED_TRACE(step);
    // Levels 10, 20, 30 and 40 are each a new highest multiple of ten, so each brings an offer,
    // with popup art numbered 1 to 4.
    WinLevel(10 * (step + 1));
    ASSERT_TRUE(Until([] { return Package().state() == UiBase::UiState::Opend; }));
    EXPECT_EQ(Package().sprBG->spriteName, "English_pagpopup" + std::to_string(step + 1));
    Package().OnYes();
    ASSERT_TRUE(Until([] { return !Package().isOpen() && !InAppPurchase::ins->busy(); }));
  }
  // The step turns to -1 after the fourth package. Level 60 would otherwise qualify, so the closed
  // popup below is due to the step.
  EXPECT_EQ(Step(), -1);
  WinLevel(60);
  EXPECT_FALSE(Package().isOpen());
  EXPECT_EQ(PkgList(), "");
  OpenShop();
  EXPECT_EQ(PkgRows(), 0u);
}

TEST_F(PackageOffer, ALanguageWithoutItsOwnArtShowsTheEnglishArt) {
  // Set before Start, so the language is already in place when the popup is shown.
  world().app().systemLanguage = eng::SystemLanguage::Korean;
  Start(eng::SandboxAnswer::Approve);
  WinLevel(10);
  ASSERT_TRUE(Until([] { return Package().state() == UiBase::UiState::Opend; }));
  EXPECT_TRUE(Package().blind());
  EXPECT_EQ(Package().sprBG->spriteName, "English_pagpopup1");
  EXPECT_EQ(Package().sprBtn->spriteName, "English_buy_button");
  // Checks that the sprite name also leads to a real resource, since the name alone would match
  // even if the art were absent.
  EXPECT_TRUE(world().resources().Resolve(std::string(PackageArt::kAtlas) + "/English_pagpopup1"));
  EXPECT_EQ(Package().lbDesc->text, Msg::PACKAGE_TEXT_BEGINNER());
  const char* dir = std::getenv("MORVANE_SCREENS");
  const std::filesystem::path out = dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path();
  host.StepFrames(20);
  EXPECT_TRUE(eng::Presentation::Of(world()).SaveScreenshot((out / "package-KO.png").string()));
}

}  // namespace
}  // namespace game::test
