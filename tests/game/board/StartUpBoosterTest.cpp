/*
 * Follows start-up boosters from toggle to last batch. Toggles put item names in a static bag,
 * Generate turns the known names into boosters under the slot folder, and each booster takes one
 * item on its first frame, then releases its power-ups in batches. A batch goes only when the
 * board is quiet and the share of moves or time left has fallen below the next step. The bag
 * outlives a test, so it is emptied before and after each one.
 */
#include "game/board/Ladybird.h"
#include "game/board/SUBooster.h"
#include "game/board/SUBoosterButton.h"
#include "game/board/Slot.h"
#include "tests/game/board/BoosterFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace game::test {
namespace {

// A batch waits for quiet boards and lets its power-ups go off: ten seconds bound it.
constexpr int kBatchFrames = 600;

class StartUpBoosters : public BoosterFixture {
 protected:
  void SetUp() override {
    BoosterFixture::SetUp();
    SUBoosterButton::bag.clear();
    // Each colour stands once in each row and column, so the board opens without a match and no
    // blast but a booster's disturbs it.
    BuildRows({"RGBY", "GBYR", "BYRG", "YRGB"});
  }
  void TearDown() override {
    SUBoosterButton::bag.clear();
    BoosterFixture::TearDown();
  }
  SUBoosterButton* Toggle(const std::string& item) {
    eng::GameObject* go = host.world().CreateObject("Toggle_" + item);
    // The object stays inactive while it is put together, so the toggle has its item name and both
    // marks when it becomes active.
    go->SetActive(false);
    eng::UIButton::AddTo(*go);
    auto* t = go->AddComponent<SUBoosterButton>();
    t->boosterItemId = item;
    t->selected = host.world().CreateObject("Selected", &go->transform());
    t->unselected = host.world().CreateObject("Unselected", &go->transform());
    go->SetActive(true);
    return t;
  }
  SUBooster* Booster(const std::string& item) {
    // Replaces whatever is in the bag, so that one booster at most is made. The search covers the
    // whole world: call this once per test, or the first hit may be an older booster.
    SUBoosterButton::bag = {item};
    SUBoosterButton::Generate(Slot::folder.get());
    auto found = host.world().FindObjectsOfType<SUBooster>();
    return found.empty() ? nullptr : found.front();
  }
};

TEST_F(StartUpBoosters, ATogglePutsItsNameInTheBagOnceAndOpensTheStoreWhenNoneIsOwned) {
  SUBoosterButton* t = Toggle("bombs");
  EXPECT_FALSE(t->equiped());
  EXPECT_TRUE(t->unselected->activeSelf());

  t->button->onClick.Invoke();  // none owned
  EXPECT_FALSE(t->equiped());
  EXPECT_TRUE(SUBoosterButton::bag.empty());
  EXPECT_EQ(Page(), "Store");
  EXPECT_EQ(BoosterButton::boosterSelectedId, "bombs");

  Own("bombs", 2);
  t->button->onClick.Invoke();
  EXPECT_TRUE(t->equiped());
  EXPECT_TRUE(t->selected->activeSelf());
  EXPECT_FALSE(t->unselected->activeSelf());
  t->SetEquiped(true);
  EXPECT_EQ(SUBoosterButton::bag, std::vector<std::string>{"bombs"});
  t->button->onClick.Invoke();
  EXPECT_FALSE(t->equiped());
  EXPECT_TRUE(SUBoosterButton::bag.empty());

  // A toggle shown later reads the bag, which outlives the level.
  SUBoosterButton::bag = {"rainbow"};
  SUBoosterButton* other = Toggle("rainbow");
  EXPECT_TRUE(other->equiped());
  EXPECT_EQ(SUBoosterButton::bag, std::vector<std::string>{"rainbow"});
}

TEST_F(StartUpBoosters, TheBoardMakesOneBoosterPerKnownNameAndEachTakesItsItemOnItsFirstFrame) {
  Own("bombs", 1);
  Own("rainbow", 2);
  Own("ladybird", 1);
  Own("spoon", 4);
  // No booster exists for spoon, so it makes nothing, stays in the bag and keeps its stock of 4,
  // while the three known names leave the bag.
  SUBoosterButton::bag = {"bombs", "spoon", "rainbow", "ladybird"};
  SUBoosterButton::Generate(Slot::folder.get());
  auto made = host.world().FindObjectsOfType<SUBooster>();
  ASSERT_EQ(made.size(), 3u);
  for (SUBooster* b : made) EXPECT_EQ(&b->transform().parent()->gameObject(), &Slot::folder->gameObject());
  EXPECT_EQ(Owned("bombs"), 1) << "nothing is taken before the first frame";
  host.StepFrame();
  EXPECT_EQ(Owned("bombs"), 0);
  EXPECT_EQ(Owned("rainbow"), 1);
  EXPECT_EQ(Owned("ladybird"), 0);
  EXPECT_EQ(Owned("spoon"), 4);
  EXPECT_EQ(SUBoosterButton::bag, std::vector<std::string>{"spoon"});
  // Taken for good, even when the level ends at once.
  for (SUBooster* b : host.world().FindObjectsOfType<SUBooster>()) host.world().Destroy(&b->gameObject());
  host.StepFrame();
  EXPECT_EQ(Owned("bombs"), 0);
}

TEST(StartUpPacing, ABatchWaitsUntilTheShareLeftFallsBelowTheNextStep) {
  // A batch waits while left >= count / total: with 3 of 4 still to come the step is 0.75, so 0.75
  // waits and 0.7499 goes. A count of 0 does not wait, even at a share of 0.
  struct Case {
    float left;
    int total, count;
    bool waits;
  } cases[] = {{1.0f, 4, 3, true},   {0.75f, 4, 3, true}, {0.7499f, 4, 3, false}, {0.5f, 4, 2, true},
               {0.49f, 4, 2, false}, {0.25f, 4, 1, true}, {0.24f, 4, 1, false},   {0.0f, 4, 0, false},
               {1.5f, 4, 0, false},  {0.9f, 10, 9, true}, {0.89f, 10, 9, false}};
  for (const Case& c : cases)
    EXPECT_EQ(SUBooster::MustWait(c.left, c.total, c.count), c.waits) << c.left << " " << c.count;
}

TEST_F(StartUpBoosters, OnATwentyMoveLevelTheBatchesComeBelowFifteenTenAndFiveMovesThenTheBoosterGoes) {
  profile->limitation = Limitation::Moves;
  profile->moveCount = 20;
  session->SetMovesCount(20);
  Own("bombs", 1);
  eng::Ref<SUBooster> b = Booster("bombs");
  ASSERT_TRUE(b);
  // The first pair as soon as the board is quiet: 0.3 s of quiet, the line bomb, its blast,
  // 0.3 s of quiet again, the cross bomb.
  ASSERT_TRUE(host.UpdateUntil(kBatchFrames, [&] { return b->count == 3; }));
  // Move counts at which the next batch still waits, then goes. Of 20 moves, 15 is exactly 3/4 and
  // holds, 14 is 0.7 and goes; 10 and 9 lie around 2/4, 5 and 4 around 1/4.
  const std::pair<int, int> steps[] = {{15, 14}, {10, 9}, {5, 4}};
  int left = 3;
  for (const auto& [holds, goes] : steps) {
    SCOPED_TRACE(holds);
    session->SetMovesCount(holds);
    // Ninety frames are 1.5 s, well past the quiet time a batch needs, so an unchanged count means
    // the moves hold it back.
    host.StepFrames(90);
    EXPECT_EQ(b->count, left);
    session->SetMovesCount(goes);
    // The booster may already be gone when its last batch is out, so a null reference ends the
    // wait as well.
    ASSERT_TRUE(host.UpdateUntil(kBatchFrames, [&] { return !b || b->count == left - 1; }));
    --left;
  }
  // With no batch left it goes at once instead of waiting for ever.
  host.StepFrames(2);
  EXPECT_FALSE(b);
}

TEST_F(StartUpBoosters, OnATimeLevelTheNextBatchComesOnceTheClockFallsBelowThreeQuarters) {
  profile->limitation = Limitation::Time;
  profile->duration = 100;
  session->timeLeft = 100;
  Own("rainbow", 1);
  eng::Ref<SUBooster> b = Booster("rainbow");
  ASSERT_TRUE(host.UpdateUntil(kBatchFrames, [&] { return b->count == 3; }));
  session->timeLeft = 75;
  host.StepFrames(60);
  EXPECT_EQ(b->count, 3);
  session->timeLeft = 74.9f;
  EXPECT_TRUE(host.UpdateUntil(kBatchFrames, [&] { return b->count == 2; }));
}

TEST_F(StartUpBoosters, ABatchWaitsForAQuietBoard) {
  Own("bombs", 1);
  // Set before the booster exists, so that its first batch already meets a busy board.
  session->animate = 1;
  eng::Ref<SUBooster> b = Booster("bombs");
  host.StepFrames(120);
  EXPECT_EQ(b->count, 4);
  session->animate = 0;
  EXPECT_TRUE(host.UpdateUntil(kBatchFrames, [&] { return b->count == 3; }));
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

TEST_F(StartUpBoosters, ALadybirdBatchSendsALadybirdFromTheCircleThatLands) {
  Own("ladybird", 1);
  eng::Ref<SUBooster> b = Booster("ladybird");
  ASSERT_TRUE(b);
  EXPECT_EQ(b->total, 10);
  ASSERT_TRUE(host.UpdateUntil(kBatchFrames, [&] { return !host.world().FindObjectsOfType<Ladybird>().empty(); }));
  Ladybird* bird = host.world().FindObjectsOfType<Ladybird>().front();
  const eng::Vector3 from = bird->transform().position();
  // The bird may have moved a little by the frame it is first seen, hence the wide tolerance. The
  // circle is centred on the origin.
  EXPECT_NEAR(std::sqrt(from.x * from.x + from.y * from.y), SUBoosterLadybird::kRadius, 0.5f);
  EXPECT_EQ(b->count, 9);
  ASSERT_TRUE(host.UpdateUntil(kBatchFrames, [&] { return host.world().FindObjectsOfType<Ladybird>().empty(); }));
  EXPECT_EQ(Ladybird::liveCnt, 0);
}

}  // namespace
}  // namespace game::test
