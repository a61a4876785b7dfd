/*
 * Steps a small board frame by frame and checks how a piece falls, springs back from a push,
 * breaks, hides, is collected or flashes. The tests read the outcome from the piece and from two
 * counters on the session: gravity goes up while a piece moves and matching while one breaks, and
 * both have to come back to zero or the board would stay busy. Pieces expected to vanish are held
 * through eng::Ref, which turns empty when the object is destroyed, so they can be asked about
 * afterwards.
 */
#include "tests/game/board/BoardFixture.h"

#include "engine/anim/Animation.h"
#include "engine/render/ParticleSystem.h"
#include "game/board/BlockInterface.h"
#include "game/board/SlotForChip.h"
#include "game/board/StoneChip.h"
#include "game/board/SugarChip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace game::test {
namespace {

// Expected speeds and times are worked out from this frame length, so it has to equal the step the
// host runs.
constexpr float kDt = 1.0f / 60.0f;

class Chips : public BoardFixture {
 protected:
  // Steps until the chip rests (or the bound runs out); the speed of every frame.
  std::vector<float> FallSpeeds(Chip& c, int maxFrames = 240) {
    std::vector<float> v;
    // Turns empty if the piece is destroyed during a step, which ends the loop instead of reading
    // a dead object.
    eng::Ref<Chip> ref = &c;
    for (int i = 0; i < maxFrames; ++i) {
      host.StepFrame();
      if (!ref) break;
      // Frames before the piece starts moving are skipped. The first resting frame after that ends
      // the record, so the zero speed of the landing is not in it.
      if (ref->move)
        v.push_back(ref->velocity);
      else if (!v.empty())
        break;
    }
    return v;
  }
};

// Repeats the fall beside the real one: speed starts at 1, grows by 20 a second and stops at 17.
// After the first frame it is 1 + 20/60 = 1.333, and the piece has dropped 0.022.
TEST_F(Chips, ANewPieceFallsFromSpeedOneFrameByFrame) {
  Build(Plain(1, 6));
  eng::Vector3 cell = CellPosition(0, 0, 1, 6);
  Chip* c = Place("SimpleChipRed", 0, 0, cell + eng::Vector3{0, 3.5f, 0});
  auto* hits = c->gameObject().AddComponent<MessageProbe>("OnHit");
  auto* reactions = Slot::GetSlot(0, 0)->gameObject().AddComponent<MessageProbe>("GravityReaction");
  EXPECT_EQ(session->gravity, 1);  // counted as falling from the moment it is made
  float y = c->transform().position().y;
  float v = 1;
  int frames = 0;
  while (c->move && frames < 240) {
    host.StepFrame();
    ++frames;
    // The landing frame sets the speed to zero, so it can't be compared with v; the checks after
    // the loop cover it.
    if (!c->move) break;
    // Speed is raised before the move, so the new value already counts for this frame's distance.
    v = std::min(v + 20 * kDt, 17.0f);
    float expected = std::max(y - v * kDt, cell.y);
    if (y - cell.y < v * kDt) expected = cell.y;  // the snap
    ASSERT_NEAR(c->velocity, v, 1e-4) << "frame " << frames;
    ASSERT_NEAR(c->transform().position().y, expected, 1e-4) << "frame " << frames;
    y = c->transform().position().y;
  }
  EXPECT_EQ(c->transform().position(), cell);
  EXPECT_EQ(c->velocity, 0);
  EXPECT_EQ(session->gravity, 0);
  EXPECT_EQ(hits->count, 1);
  EXPECT_EQ(reactions->count, 1);
  EXPECT_EQ(c->movementID, session->lastMovementId);
  // A piece at rest must not report its landing again.
  host.StepFrames(10);
  EXPECT_EQ(hits->count, 1);
}

TEST_F(Chips, ARestingPieceStartsToFallAtThreeAndNeverPassesTheCap) {
  Build(Plain(1, 12));
  HoldStill();
  Chip* c = PlaceResting("SimpleChipBlue", 0, 11);
  host.StepFrame();
  ASSERT_FALSE(c->move);
  EXPECT_EQ(session->gravity, 0);
  // Hands the piece to the bottom slot while it still stands eleven cells higher, which makes it
  // fall the whole way.
  Slot::GetSlot(0, 0)->SetChip(*c);
  auto speeds = FallSpeeds(*c);
  // From 3 to 17 at 20 a second takes 0.7 s, or 42 frames, so a shorter record could not show the
  // cap.
  ASSERT_GT(speeds.size(), 40u);
  EXPECT_NEAR(speeds[0], 3 + 20 * kDt, 1e-4);
  EXPECT_NEAR(speeds[1], 3 + 40 * kDt, 1e-4);
  for (size_t i = 1; i < speeds.size(); ++i) {
    EXPECT_LE(speeds[i], Chip::velocityLimit);
    // Each frame adds 0.333 until less than that is missing; from 16.8, say, the last gain is 0.2.
    EXPECT_NEAR(speeds[i] - speeds[i - 1], speeds[i - 1] >= 17 - 20 * kDt ? 17 - speeds[i - 1] : 20 * kDt, 1e-3);
  }
  EXPECT_FLOAT_EQ(speeds.back(), 17);
  EXPECT_EQ(c->transform().position(), CellPosition(0, 0, 1, 12));
  EXPECT_EQ(session->gravity, 0);
}

TEST_F(Chips, NothingFallsWhileTheSessionIsNotPlaying) {
  Build(Plain(1, 3));
  eng::Vector3 from = CellPosition(0, 2, 1, 3);
  // The piece belongs to the bottom slot but stands two cells above it, so only the stopped
  // session keeps it there.
  Chip* c = Place("SimpleChipRed", 0, 0, from);
  session->isPlaying = false;
  host.StepFrames(30);
  EXPECT_EQ(c->transform().position(), from);
  session->isPlaying = true;
  EXPECT_TRUE(host.UpdateUntil(60, [&] { return !c->move; }));
}

TEST_F(Chips, APushIsCutToSixAndSpringsBackToTheCellWithOneHit) {
  Build(Plain(3, 3));
  HoldStill();
  Chip* c = PlaceResting("SimpleChipYellow", 1, 1);
  host.StepFrame();
  auto* hits = c->gameObject().AddComponent<MessageProbe>("OnHit");
  // Length 50, far above the limit of 6.
  c->impulse = {30, 40, 0};
  host.StepFrame();
  EXPECT_TRUE(c->move);
  // A pushed piece counts as moving just like a falling one.
  EXPECT_EQ(session->gravity, 1);
  // The first step moved it by the cut impulse of length 6, pulled back a little.
  EXPECT_TRUE(host.UpdateUntil(600, [&] { return !c->move; }));
  EXPECT_EQ(c->transform().position(), CellPosition(1, 1, 3, 3));
  EXPECT_EQ(c->impulse, (eng::Vector3{}));
  EXPECT_EQ(c->impulsParent.z, -1);
  EXPECT_EQ(hits->count, 1);
  EXPECT_EQ(session->gravity, 0);
}

TEST_F(Chips, MatchableOnlyWhenNothingNearbyWillChange) {
  Build(Plain(3, 2));
  Chip* c = PlaceResting("SimpleChipRed", 0, 0);
  Chip* sugar = PlaceResting("Sugar", 2, 0);
  host.StepFrames(2);
  EXPECT_TRUE(c->IsMatcheble());  // quiet board
  // Something falls elsewhere; the empty lit cell above would soon get a piece.
  session->gravity = 1;
  EXPECT_FALSE(c->IsMatcheble());
  PlaceResting("SimpleChipGreen", 0, 1);
  // Written again because placing a piece changes the counter by itself.
  session->gravity = 1;
  EXPECT_FALSE(c->IsMatcheble());  // the empty cell to the right is still lit
  // In shadow no generator will fill it.
  Slot::GetSlot(1, 0)->slotGravity->shadow = true;
  EXPECT_TRUE(c->IsMatcheble());
  Slot::GetSlot(1, 0)->slotGravity->shadow = false;
  EXPECT_FALSE(c->IsMatcheble());
  // With a plain colour id, a missing colour can't be the reason for the refusal below.
  sugar->id = 3;
  EXPECT_FALSE(sugar->IsMatcheble());  // a sugar chip never matches while anything falls
  session->gravity = 0;
  EXPECT_TRUE(sugar->IsMatcheble());
  // Gravity is zero here, so the refusal comes from the destroying mark alone.
  c->SetDestroying(true);
  EXPECT_FALSE(c->IsMatcheble());
}

// Counts the hits it takes and stays in place, so a test can tell whether a hit reached the
// blocker or the piece.
class ProbeBlock : public BlockInterface {
 public:
  int hits = 0;
  void BlockCrush(bool) override { ++hits; }
  bool CanBeCrushedByNearSlot() override { return true; }
  void Focus() override {}
};

TEST_F(Chips, DestroyingAPieceInABlockedCellHitsTheBlockerInstead) {
  Build(Plain(1, 1));
  Chip* c = PlaceResting("SimpleChipRed", 0, 0);
  auto* block = Slot::GetSlot(0, 0)->gameObject().AddComponent<ProbeBlock>();
  Slot::GetSlot(0, 0)->block = block;
  // The hit goes to the block once, and the piece keeps both its slot and its unmarked state.
  c->DestroyChip();
  EXPECT_EQ(block->hits, 1);
  EXPECT_FALSE(c->destroying());
  EXPECT_EQ(Slot::GetSlot(0, 0)->GetChip(), c);
}

TEST_F(Chips, ThePlainChipHoldsMatchingForATenthOfASecondThenShrinksAway) {
  Build(Plain(1, 1));
  eng::Ref<Chip> c = PlaceResting("SimpleChipPurple", 0, 0);
  c->DestroyChip();
  EXPECT_TRUE(c->destroying());
  EXPECT_EQ(session->matching, 1);
  int held = 0;
  while (session->matching > 0 && held < 60) {
    host.StepFrame();
    ++held;
  }
  // A tenth of a second is 6 frames; one frame either way is allowed, so 5 to 7 pass.
  EXPECT_NEAR(held * kDt, 0.1f, kDt + 1e-4);
  EXPECT_EQ(Slot::GetSlot(0, 0)->GetChip(), nullptr);
  // The slot is already free while the object lives on to shrink.
  EXPECT_TRUE(host.UpdateUntil(60, [&] { return !c; }));
  // No colour goal: it shrank where it stood.
  EXPECT_EQ(session->matching, 0);
  EXPECT_EQ(session->gravity, 0);
}

TEST_F(Chips, AColourGoalSendsTheChipToItsIcon) {
  Build(Plain(1, 1));
  eng::GameObject* icon = host.world().CreateObject("ColorTargetItemRed");
  icon->transform().SetPosition({2, 5, 0});
  // An open goal for red, the colour at index 0, is what makes the chip fly instead of shrinking
  // on the spot.
  session->countOfEachTargetCount[0] = 10;
  eng::Ref<Chip> red = PlaceResting("SimpleChipRed", 0, 0);
  red->DestroyChip();
  eng::Vector3 last{};
  ASSERT_TRUE(host.UpdateUntil(120, [&] {
    // Noted on every frame the chip is alive, since its position can't be read once it is gone.
    if (red) last = red->transform().position();
    return !red;
  }));
  EXPECT_EQ(last, icon->transform().position());
}

TEST_F(Chips, ABreakStoppedHalfWayGivesTheCounterBack) {
  Build(Plain(1, 1));
  Chip* c = PlaceResting("SimpleChipOrange", 0, 0);
  c->DestroyChip();
  ASSERT_EQ(session->matching, 1);
  // Removing the object cuts the break off before its own end, so the count has to be given back
  // on destruction.
  host.world().DestroyImmediate(&c->gameObject());
  EXPECT_EQ(session->matching, 0);
  EXPECT_EQ(session->gravity, 0);
}

TEST_F(Chips, APieceThatLostItsHolderDestroysItself) {
  Build(Plain(1, 1));
  eng::Ref<Chip> c = PlaceResting("SimpleChipRed", 0, 0);
  c->ParentRemove();
  host.StepFrame();
  EXPECT_TRUE(c->destroying());
  EXPECT_TRUE(host.UpdateUntil(60, [&] { return !c; }));
}

TEST_F(Chips, AStonePaysItsPointsAsGoldAndLeavesShards) {
  Build(Plain(1, 1));
  eng::Ref<Chip> stone = PlaceResting("Stone", 0, 0);
  stone->DestroyChip();
  EXPECT_EQ(session->matching, 1);
  // Seven frames are 0.117 s, just past a tenth of a second.
  host.StepFrames(7);
  EXPECT_EQ(session->matching, 0);
  // Weight 1: ten points, less three.
  EXPECT_EQ(session->scoreA, 7);
  EXPECT_EQ(session->coinFromMonster, 7);
  EXPECT_EQ(host.world().FindObjectsOfType<eng::ParticleSystem>().size(), 1u);
  EXPECT_TRUE(host.UpdateUntil(60, [&] { return !stone; }));
}

TEST_F(Chips, SugarIsCollectedOnlyOnAQuietBoard) {
  Field f = Plain(2, 3);
  // Marks the bottom left cell as an exit; this has to happen before Build takes the field.
  f.sugarDrop(0, 0) = true;
  Build(std::move(f));
  // A piece still falling elsewhere keeps the board busy.
  Chip* falling = Place("SimpleChipRed", 1, 0, CellPosition(1, 2, 2, 3) + eng::Vector3{0, 1, 0});
  host.StepFrame();
  eng::Ref<Chip> sugar = PlaceResting("Sugar", 0, 0);
  EXPECT_EQ(SugarChip::live_count, 1);
  EXPECT_FALSE(sugar->move);
  EXPECT_GT(session->gravity, 0);
  EXPECT_FALSE(sugar->destroying());
  EXPECT_EQ(session->targetSugarDropsCount, 0);
  ASSERT_TRUE(host.UpdateUntil(120, [&] { return !falling->move; }));
  // Collection follows within five frames of the other piece landing.
  ASSERT_TRUE(host.UpdateUntil(5, [&] { return session->targetSugarDropsCount > 0; }));
  EXPECT_EQ(session->targetSugarDropsCount, 1);
  EXPECT_TRUE(sugar->destroying());
  ASSERT_TRUE(host.UpdateUntil(600, [&] { return !sugar; }));
  // The long way out after collection must not count the sugar a second time.
  EXPECT_EQ(session->targetSugarDropsCount, 1);
  EXPECT_EQ(SugarChip::live_count, 0);
  EXPECT_EQ(session->matching, 0);
}

TEST_F(Chips, SugarAwayFromAnExitIsNeverDestroyedByMatches) {
  Build(Plain(1, 2));
  Chip* sugar = PlaceResting("Sugar", 0, 1);
  sugar->DestroyChip();
  EXPECT_FALSE(sugar->destroying());
  host.StepFrames(30);
  EXPECT_EQ(session->targetSugarDropsCount, 0);
}

TEST_F(Chips, AHintFlashesUntilTheBoardMovesAndEndsAtTheStartOfACycle) {
  Build(Plain(1, 1));
  Chip* c = PlaceResting("SimpleChipGreen", 0, 0);
  // The hint is started with the same number as the session's event count and goes on while the
  // two agree.
  session->eventCount = 4;
  c->Flashing(4);
  ASSERT_TRUE(c->anim->IsPlaying("Flashing"));
  host.StepFrames(40);  // into the middle of the second cycle
  EXPECT_TRUE(c->anim->IsPlaying("Flashing"));
  session->eventCount = 5;
  ASSERT_TRUE(host.UpdateUntil(90, [&] { return !c->anim->IsPlaying("Flashing"); }));
  EXPECT_LE(host.framesRun(), 62);
  // The flashing routine itself has to end too, not just its animation.
  EXPECT_EQ(c->RoutineCount(), 0u);
}

TEST_F(Chips, HidingShrinksThePieceAwayWithoutCrushingIt) {
  Build(Plain(1, 1));
  eng::Ref<Chip> c = PlaceResting("SimpleChipRed", 0, 0);
  c->HideChip(false);
  EXPECT_TRUE(c->destroying());
  // Hiding frees the slot at once, unlike a break, which holds it for a while.
  EXPECT_EQ(Slot::GetSlot(0, 0)->GetChip(), nullptr);
  EXPECT_EQ(session->matching, 0);  // no break sequence runs
  // The scale (1, 1, 1) moves straight to zero at 6 a second: about 18 frames.
  EXPECT_TRUE(host.UpdateUntil(30, [&] { return !c; }));
  // The way from (1, 1, 1) to zero is 1.73 long, so 0.29 s or 17.3 frames. Shrinking each axis by
  // itself at that speed would take just 10.
  EXPECT_GE(host.framesRun(), 17);
}

}  // namespace
}  // namespace game::test
