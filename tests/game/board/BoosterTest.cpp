/*
 * Plays the in-level boosters from button press to strike and checks when an item is spent, which
 * page is left showing and whether normal play returns. Most page tests stock an item, show the
 * page, wait 0.2 s, tap or swipe, and then compare the count on both sides of the moment the
 * booster acts. The shaker is driven by its message and guarded by a static busy flag. The
 * remaining tests cover the power-up draw, the item counters and masks that follow the profile,
 * and the bar that filters its buttons by the level's limit.
 */
#include "game/board/SlotForChip.h"
#include "game/shop/QuorbStoreAssistant.h"
#include "tests/game/board/BoosterFixture.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

class Boosters : public BoosterFixture {
 protected:
  void SetUp() override {
    BoosterFixture::SetUp();
    // Each row is the previous one shifted by one, so equal colours meet only on diagonals and no
    // match stands at the start.
    BuildRows({"RGBY", "GBYR", "BYRG", "YRGB"});
  }
  // A bar button; the message type's receiver counts what reaches it.
  BoosterButton* Button(const std::string& item, BoosterButtonType type, const std::string& value) {
    eng::GameObject* go = host.world().CreateObject("Booster_" + item);
    // Stays inactive until the item, type and value are set, so the button comes alive with its
    // settings in place.
    go->SetActive(false);
    eng::UIButton::AddTo(*go);
    // Listens for the message named by value. For a page button that value is a page name, so the
    // count should stay 0. The pointer belongs to the latest button and must be read before that
    // button is destroyed.
    probe = go->AddComponent<MessageProbe>(value);
    auto* b = go->AddComponent<BoosterButton>();
    b->boosterItemId = item;
    b->type = type;
    b->value = value;
    go->SetActive(true);
    return b;
  }
  MessageProbe* probe = nullptr;
};

// With none owned, both button types lead to the store and leave the item selected. With some
// owned, a page button selects the item, while a message button sends its message and selects
// nothing. A busy board wins over all of this.
TEST_F(Boosters, APressOpensThePageTheStoreOrSendsTheMessageAndNothingWhileTheBoardIsBusy) {
  struct Case {
    const char* name;
    int owned;
    bool busy;
    BoosterButtonType type;
    std::string page;      // shown after the press
    std::string selected;  // boosterSelectedId after it
    int messages;
  } cases[] = {
      {"owned page booster", 2, false, BoosterButtonType::Page, "Spoon", "spoon", 0},
      {"owned message booster", 2, false, BoosterButtonType::Message, "Field", "", 1},
      {"none owned", 0, false, BoosterButtonType::Page, "Store", "spoon", 0},
      {"none owned, message booster", 0, false, BoosterButtonType::Message, "Store", "spoon", 0},
      {"busy board", 2, true, BoosterButtonType::Page, "Field", "", 0},
      {"busy board, none owned", 0, true, BoosterButtonType::Page, "Field", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Own("spoon", c.owned);
    BoosterButton* b = Button("spoon", c.type, c.type == BoosterButtonType::Page ? "Spoon" : "BoosterActivate");
    // A nonzero animate count is what makes the board busy for the press.
    session->animate = c.busy ? 1 : 0;
    b->button->onClick.Invoke();
    EXPECT_EQ(Page(), c.page);
    EXPECT_EQ(BoosterButton::boosterSelectedId, c.selected);
    EXPECT_EQ(probe->count, c.messages);
    // Back to the board for the next case.
    session->animate = 0;
    ui->ShowPage(ui->pages.front(), true);
    host.StepFrames(2);
    // The selection is static, so a leftover "spoon" would spoil the next case that expects it
    // empty.
    BoosterButton::boosterSelectedId.clear();
    host.world().Destroy(&b->gameObject());
  }
  EXPECT_EQ(Owned("spoon"), 0);  // pressing spends nothing
}

TEST_F(Boosters, TheSpoonSkipsEmptySpaceAndSugarAndHitsTheCellWhenItStrikes) {
  Own("spoon", 2);
  Chip* sugar = Place("Sugar", 0, 0, CellPosition(0, 0, width, height));
  host.StepFrame();
  ui->ShowPage("Spoon");
  host.StepFrame();
  EXPECT_FALSE(control->enabled());  // the board's own swaps are off meanwhile
  Seconds(0.2f);
  TapAt({2, 2});  // nothing there
  TapCell(0, 0);  // the sugar
  // Longer than a strike takes, so a tap wrongly accepted on either target would already have cost
  // a spoon.
  Seconds(1.2f);
  EXPECT_EQ(Owned("spoon"), 2);
  EXPECT_TRUE(sugar && !sugar->destroying());

  // Held through a Ref because the strike may destroy the chip; the check below accepts both a
  // vanished chip and one still breaking.
  eng::Ref<Chip> target = At(2, 1);
  TapCell(2, 1);
  Seconds(0.85f);
  EXPECT_EQ(Owned("spoon"), 2) << "taken only when the spoon strikes";
  EXPECT_EQ(CPanel::uiAnimation, 1) << "the strike holds the page system";
  // This brings the time since the tap to 0.95 s, so the strike falls between 0.85 and 0.95 s. The
  // spoon is taken then, not at the tap.
  Seconds(0.1f);
  EXPECT_EQ(Owned("spoon"), 1);
  EXPECT_TRUE(!target || target->destroying());
  host.StepFrames(3);
  EXPECT_EQ(Page(), "Field");
  EXPECT_EQ(CPanel::uiAnimation, 0);
  EXPECT_TRUE(control->enabled());
}

TEST_F(Boosters, ASpoonOnACellWithoutAChipIsStillUsedUp) {
  Own("spoon", 1);
  // Empties the cell before the tap; the spoon is spent by striking, whether or not a chip is
  // there to be hit.
  host.world().Destroy(&At(1, 1)->gameObject());
  HoldStill();
  host.StepFrame();
  ui->ShowPage("Spoon");
  Seconds(0.2f);
  TapCell(1, 1);
  Seconds(1.0f);
  EXPECT_EQ(Owned("spoon"), 0);
  EXPECT_EQ(Page(), "Field");
}

TEST_F(Boosters, LeavingABoosterPageBeforeItActsCostsNothing) {
  Own("spoon", 1);
  ui->ShowPage("Spoon");
  Seconds(0.2f);
  TapCell(1, 1);
  // Half a second after the tap the strike is under way but has not landed, so the spoon is still
  // owned.
  Seconds(0.5f);
  // The page changes only once the strike lets go of the page system.
  ui->ShowPage(ui->pages.front(), true);
  EXPECT_EQ(Page(), "Spoon");
  // Releases the hold by hand, so the page can be left in the middle of the strike.
  CPanel::uiAnimation = 0;
  ui->ShowPage(ui->pages.front(), true);
  host.StepFrames(2);
  EXPECT_EQ(Page(), "Field");
  // Runs past the moment the strike would have landed, to show that leaving the page cancelled it.
  Seconds(1.0f);
  EXPECT_EQ(Owned("spoon"), 1);
  EXPECT_TRUE(control->enabled());
}

TEST(FingerDraw, TheDrawPicksThePowerUp) {
  // Each bound is tried just below and exactly on it: a bound belongs to the next kind. For an
  // even draw from 0 to 1 the shares are 35, 35, 20 and 10 percent.
  const std::pair<float, const char*> cases[] = {{0.0f, "SimpleBomb"},    {0.349f, "SimpleBomb"}, {0.35f, "CrossBomb"},
                                                 {0.699f, "CrossBomb"},   {0.7f, "ColorBomb"},    {0.899f, "ColorBomb"},
                                                 {0.9f, "RainbowHeart"}, {0.999f, "RainbowHeart"}};
  for (const auto& [u, kind] : cases) EXPECT_STREQ(BoosterFinger::PowerUpOf(u), kind) << u;
}

TEST_F(Boosters, TheFingerWaitsForAColouredPlainChipAndSpendsItsItemAfterTwoSeconds) {
  Own("finger", 1);
  Place("Stone", 3, 3, CellPosition(3, 3, width, height));
  host.StepFrame();
  ui->ShowPage("Finger");
  Seconds(0.2f);
  TapCell(3, 3);  // a stone has no colour to keep
  // More than the two seconds an accepted tap needs, so the unspent item shows that the stone was
  // refused.
  Seconds(2.5f);
  EXPECT_EQ(Owned("finger"), 1);
  EXPECT_EQ(Page(), "Finger");
  TapCell(0, 0);
  Seconds(1.9f);
  EXPECT_EQ(Owned("finger"), 1);
  // Read before the change, since the cell may hold a different chip object afterwards.
  const int colour = At(0, 0)->id;
  // The total is now 2.1 s; at 1.9 s the item was still owned, so it is spent around the
  // two-second mark.
  Seconds(0.2f);
  EXPECT_EQ(Owned("finger"), 0);
  ASSERT_TRUE(At(0, 0));
  EXPECT_NE(At(0, 0)->powerId, 0) << "a power-up";
  EXPECT_EQ(At(0, 0)->id, colour) << "of the chip's colour";
  host.StepFrames(2);
  EXPECT_EQ(Page(), "Field");
}

TEST_F(Boosters, TheHandSwapsWithoutAMatchAndCostsNoMove) {
  Own("hand", 1);
  const int moves = session->movesCount();
  ui->ShowPage("Hand");
  Seconds(0.2f);
  Chip* a = At(0, 0);
  Chip* b = At(1, 0);
  ASSERT_TRUE(ControlAssistant::swap);
  // While the Hand page is open this static hook leads to the booster, which is why the same call
  // further down can test that the ordinary swap was restored.
  ControlAssistant::swap(*a, Side::Right);  // as a swipe to the right would
  host.StepFrame();
  // The hand is spent within the first frame, while the chips are still on their way.
  EXPECT_EQ(Owned("hand"), 0);
  Seconds(0.5f);
  host.UpdateUntil(60, [&] { return !anim->swaping; });
  host.StepFrames(3);
  // The swap lines up no three chips, yet they keep their new places instead of sliding back.
  EXPECT_EQ(At(1, 0), a);
  EXPECT_EQ(At(0, 0), b);
  EXPECT_EQ(session->movesCount(), moves);
  EXPECT_EQ(session->swapEvent, 0);
  EXPECT_EQ(Page(), "Field");
  // The ordinary swap is back.
  ControlAssistant::swap(*a, Side::Left);
  EXPECT_TRUE(anim->swaping);
}

TEST_F(Boosters, ARefusedHandSwapUsesTheHandAndLeavesTheMovesAlone) {
  Own("hand", 1);
  const int moves = session->movesCount();
  ui->ShowPage("Hand");
  Seconds(0.2f);
  Chip* a = At(0, 0);
  ControlAssistant::swap(*a, Side::Top);
  // Set after the swipe and before a frame runs, so the refusal comes once the hand is already in
  // use. The item is spent, but the chip stays where it was.
  session->turnOfHero = 0;  // no hero turn left: the swap is refused
  Seconds(1.0f);
  EXPECT_EQ(Owned("hand"), 0);
  EXPECT_EQ(At(0, 0), a);
  EXPECT_EQ(session->movesCount(), moves);
  EXPECT_EQ(session->swapEvent, 0);
  EXPECT_EQ(Page(), "Field");
}

TEST_F(Boosters, TheHandIgnoresASwipeOffTheBoard) {
  Own("hand", 1);
  ui->ShowPage("Hand");
  Seconds(0.2f);
  // Column 0 has no cell to its left. The swipe is dropped and the page stays open for another
  // try.
  ControlAssistant::swap(*At(0, 0), Side::Left);
  Seconds(1.0f);
  EXPECT_EQ(Owned("hand"), 1);
  EXPECT_EQ(Page(), "Hand");
}

TEST_F(Boosters, AShakerPressedTwiceQuicklyShufflesOnce) {
  Own("shaker", 3);
  eng::GameObject* go = host.world().CreateObject("BoosterShake");
  auto* shake = go->AddComponent<BoosterShake>();
  host.world().SendMessage(*go, "BoosterActivate");
  // Arrives while the first shake is still running. The static busy flag turns it away, so three
  // shakers become two and not one.
  host.world().SendMessage(*go, "BoosterActivate");
  EXPECT_TRUE(BoosterShake::busy);
  ASSERT_TRUE(host.UpdateUntil(600, [&] { return !BoosterShake::busy; }));
  EXPECT_EQ(Owned("shaker"), 2);
  // With the flag released a new shake is accepted, which shows that the second message was
  // refused for its timing alone.
  shake->BoosterActivate();
  ASSERT_TRUE(host.UpdateUntil(600, [&] { return !BoosterShake::busy; }));
  EXPECT_EQ(Owned("shaker"), 1);
}

TEST_F(Boosters, LeavingTheLevelMidShakeLetsTheNextLevelShake) {
  Own("shaker", 2);
  eng::GameObject* go = host.world().CreateObject("BoosterShake");
  go->AddComponent<BoosterShake>()->BoosterActivate();
  // Waits until the shuffle has really begun, so the object is destroyed in the middle of it.
  ASSERT_TRUE(host.UpdateUntil(60, [&] { return session->suffleActive; }));
  host.world().Destroy(go);  // the level scene goes
  host.StepFrame();
  // The flag is static and outlives the object. If destruction did not clear it, shakers in later
  // levels would be refused.
  EXPECT_FALSE(BoosterShake::busy);
  auto* next = host.world().CreateObject("BoosterShake")->AddComponent<BoosterShake>();
  next->BoosterActivate();
  EXPECT_TRUE(BoosterShake::busy);
}

TEST(ItemMaskRule, EachOperatorComparesTheCountWithTheValue) {
  using Op = ComparisonOperator;
  struct Case {
    Op op;
    int value;
    bool at0, at1, at2;
  } cases[] = {{Op::Less, 1, true, false, false},         {Op::Greater, 1, false, false, true},
               {Op::Equal, 1, false, true, false},        {Op::EqualLess, 1, true, true, false},
               {Op::EqualGreater, 1, false, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.op));
    // The count stands on the left of the operator: Less with value 1 holds for a count of 0 but
    // not for 1 or 2.
    EXPECT_EQ(ItemMask::Holds(0, c.op, c.value), c.at0);
    EXPECT_EQ(ItemMask::Holds(1, c.op, c.value), c.at1);
    EXPECT_EQ(ItemMask::Holds(2, c.op, c.value), c.at2);
  }
}

TEST_F(Boosters, CountersAndMasksFollowTheProfileThroughAStoreBuyAndAReset) {
  Own("finger", 0);
  BoosterButton* b = Button("finger", BoosterButtonType::Page, "Finger");
  (void)b;
  eng::GameObject* go = host.world().CreateObject("Booster");
  // Inactive while the children are attached, so the counter finds the finished button when it
  // wakes. It is given no item of its own and takes "finger" from the button above it.
  go->SetActive(false);
  eng::GameObject* countGo = host.world().CreateObject("Count", &go->transform());
  auto* counter = countGo->AddComponent<ItemCounter>();
  counter->label = countGo->AddComponent<eng::UILabel>();
  eng::GameObject* emptyGo = host.world().CreateObject("WhenEmpty", &go->transform());
  auto* mask = emptyGo->AddComponent<ItemMask>();
  // Less than 1 means none owned. The Plus child lets the test see whether the mask shows its
  // content.
  mask->mustBe = ComparisonOperator::Less;
  mask->value = 1;
  eng::GameObject* plus = host.world().CreateObject("Plus", &emptyGo->transform());
  go->AddComponent<eng::UIButton>();
  auto* button = go->AddComponent<BoosterButton>();
  button->boosterItemId = "finger";
  go->SetActive(true);
  host.StepFrame();
  EXPECT_EQ(counter->itemID, "finger");
  EXPECT_EQ(counter->label->text, "0");
  EXPECT_TRUE(plus->activeSelf()) << "the empty look shows at 0";

  Own("seed", 10);
  Own("finger", 0);
  auto* store = host.world().CreateObject("QuorbStoreAssistant")->AddComponent<QuorbStoreAssistant>();
  store->Purchase(5, "finger", 3);
  // No frame is stepped and no refresh is called here, so the purchase itself must have brought
  // the counter and the mask up to date.
  EXPECT_EQ(counter->label->text, "3");
  EXPECT_FALSE(plus->activeSelf());

  profiles->ClearData();
  EXPECT_EQ(counter->label->text, "0");
  EXPECT_TRUE(plus->activeSelf());
  // Dropping the profile directly notifies nobody, so the refresh is asked for by hand.
  profiles->local_profile.reset();
  ItemCounter::RefreshAll();
  EXPECT_EQ(counter->label->text, "0") << "no profile reads as none owned";
}

TEST_F(Boosters, TheBarShowsTheButtonsOfTheLevelsLimit) {
  eng::GameObject* bar = host.world().CreateObject("BoosterList");
  bar->SetActive(false);
  auto make = [&](const char* name, std::vector<Limitation> mask) {
    eng::GameObject* go = host.world().CreateObject(name, &bar->transform());
    go->AddComponent<BoosterButton>()->limitationMask = std::move(mask);
    return go;
  };
  eng::GameObject* moves = make("MovesOnly", {Limitation::Moves});
  eng::GameObject* time = make("TimeOnly", {Limitation::Time});
  eng::GameObject* both = make("Both", {Limitation::Moves, Limitation::Time});
  // Added after the buttons, and the bar is activated once the limit is set, so its first pass
  // sees the finished list.
  bar->AddComponent<BoosterList>();
  profile->limitation = Limitation::Moves;
  bar->SetActive(true);
  EXPECT_TRUE(moves->activeSelf());
  EXPECT_FALSE(time->activeSelf());
  EXPECT_TRUE(both->activeSelf());
  profile->limitation = Limitation::Time;  // the level turned to the clock
  // One frame is enough for the bar to notice the new limit, so it does not filter just once on
  // waking.
  host.StepFrame();
  EXPECT_FALSE(moves->activeSelf());
  EXPECT_TRUE(time->activeSelf());
  EXPECT_TRUE(both->activeSelf());
}

}  // namespace
}  // namespace game::test
