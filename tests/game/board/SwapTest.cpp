/*
 * Tests a swap from the drag to the exchanged chips. ControlAssistant turns a press and a drag
 * into a chip and a side and passes them to its swap hook, which the input tests replace with a
 * recorder. The swap tests skip input: they call SwapTwoItem, step frames until the animation and
 * its accounting end, and read cells, moves, hero turns and counters. The last ones check the
 * instant exchange, the push of an explosion and the teleport.
 */
#include "tests/game/board/MovesFixture.h"

#include "engine/core/Input.h"
#include "game/board/SlotForChip.h"
#include "game/rules/GameSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace game::test {
namespace {

// One drag vector and the sides it must give. The comparison includes their order: on a diagonal,
// Top comes before Right and Bottom before Left.
struct DragCase {
  const char* name;
  eng::Vector2 drag;
  std::vector<Side> sides;
};

TEST(DragAngle, EachDragPointsToTheSidesWithinFortyFiveDegrees) {
  const float c30 = std::cos(30 * 3.14159265f / 180), s30 = 0.5f;
  // At 30 off the horizontal the drag is (86.6, 50), which is 60 from Top, so Right alone fits.
  // (100, -99) is about 44.7 degrees from Right and 45.3 from Bottom, so it too has one side.
  const DragCase cases[] = {
      {"right", {100, 0}, {Side::Right}},
      {"30 off the horizontal", {100 * c30, 100 * s30}, {Side::Right}},
      {"60 off the horizontal", {100 * s30, 100 * c30}, {Side::Top}},
      {"exactly 45 is within both", {70, 70}, {Side::Top, Side::Right}},
      {"exactly 45 down and left", {-70, -70}, {Side::Bottom, Side::Left}},
      {"up", {0, 100}, {Side::Top}},
      {"down", {0, -3}, {Side::Bottom}},
      {"left and a little down", {-100, -17}, {Side::Left}},
      {"just short of 45 below", {100, -99}, {Side::Right}},
  };
  for (const DragCase& c : cases) {
    Side out[4];
    int n = ControlAssistant::SidesOfDrag(c.drag, out);
    EXPECT_EQ(std::vector<Side>(out, out + n), c.sides) << c.name;
  }
  EXPECT_EQ(ControlAssistant::Angle({0, 0}, {1, 0}), 0);  // no length: taken as 0
}

class SwapInput : public MovesFixture {
 protected:
  void SetUp() override {
    MovesFixture::SetUp();
    eng::GameObject* camGo = host.world().CreateObject("Main Camera");
    camGo->transform().SetPosition({0, 0, -10});
    cam = camGo->AddComponent<eng::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 4;
    control = host.world().CreateObject("ControlAssistant")->AddComponent<ControlAssistant>();
    control->controlCamera = cam;
    control->isMobilePlatform = false;
    // Records each request instead of swapping, so chips stay in their cells and a test can
    // compare them with At after the drag.
    ControlAssistant::swap = [this](Chip& c, Side s) { requests.push_back({&c, s}); };
    BuildRows({"RGB", "GBR", "BRG"});
  }
  eng::Vector2 ScreenOf(int x, int y) {
    eng::Vector3 p = cam->WorldToScreenPoint(CellPosition(x, y, width, height));
    return {p.x, p.y};
  }
  void Mouse(eng::PointerPhase phase, eng::Vector2 at) {
    // One pointer event per frame, so the control sees press, move and release separately and in
    // order.
    host.world().input().InjectPointer({eng::PointerKind::Mouse, 0, phase, at});
    host.StepFrame();
  }
  // The drag length in pixels that must be exceeded; a share of the screen's height, for sideways
  // drags too.
  float Threshold() { return ControlAssistant::kDragShare * float(host.world().app().screenHeight); }

  struct Request {
    Chip* chip;
    Side side;
  };
  std::vector<Request> requests;
  eng::Ref<eng::Camera> cam;
  eng::Ref<ControlAssistant> control;
};

TEST_F(SwapInput, ADragOfFivePercentDoesNothingAndJustOverItAsksOnce) {
  eng::Vector2 p = ScreenOf(1, 1);
  Mouse(eng::PointerPhase::Began, p);
  ASSERT_EQ(control->pressedSlot.get(), Slot::GetSlot(1, 1));
  Mouse(eng::PointerPhase::Moved, {p.x + Threshold(), p.y});
  EXPECT_TRUE(requests.empty());
  EXPECT_EQ(control->pressedSlot.get(), Slot::GetSlot(1, 1));  // the press is kept
  // One pixel past the limit is enough. The request clears the pressed cell, so the longer move
  // below asks for nothing.
  Mouse(eng::PointerPhase::Moved, {p.x + Threshold() + 1, p.y});
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].chip, At(1, 1));
  EXPECT_EQ(requests[0].side, Side::Right);
  EXPECT_EQ(control->pressedSlot.get(), nullptr);
  Mouse(eng::PointerPhase::Moved, {p.x + 3 * Threshold(), p.y});
  EXPECT_EQ(requests.size(), 1u);  // one request per drag
}

TEST_F(SwapInput, ATapKeepsItsCellAndAPressOnNothingDoesNotReplaceIt) {
  eng::Vector2 p = ScreenOf(0, 0);
  Mouse(eng::PointerPhase::Began, p);
  Mouse(eng::PointerPhase::Ended, p);
  EXPECT_EQ(control->pressedSlot.get(), Slot::GetSlot(0, 0));
  // Far off the board: hits nothing.
  eng::Vector2 off{p.x, p.y - 400};
  Mouse(eng::PointerPhase::Began, off);
  EXPECT_EQ(control->pressedSlot.get(), Slot::GetSlot(0, 0));
  EXPECT_EQ(control->pressPoint, p);
  // Measured from the earlier press: this drag goes down.
  Mouse(eng::PointerPhase::Moved, {off.x + 10, off.y});
  // From the kept press point the drag is (10, -400), so down. From the newer point it would have
  // been (10, 0), which does not point down.
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].chip, At(0, 0));
  EXPECT_EQ(requests[0].side, Side::Bottom);
}

TEST_F(SwapInput, NothingIsPressedWhileInputIsBlockedOrTheGameIsPaused) {
  GameSystem::loading = 1;
  Mouse(eng::PointerPhase::Began, ScreenOf(2, 2));
  GameSystem::loading = 0;
  EXPECT_EQ(control->pressedSlot.get(), nullptr);
  // Ends the blocked press, so that the next Began is a new one and only the pause can refuse it.
  Mouse(eng::PointerPhase::Ended, ScreenOf(2, 2));
  host.world().SetTimeScale(0);
  Mouse(eng::PointerPhase::Began, ScreenOf(2, 2));
  EXPECT_EQ(control->pressedSlot.get(), nullptr);
  host.world().SetTimeScale(1);
}

TEST_F(SwapInput, TheSlotUnderTheMouseIsFoundAndNoneOffTheBoard) {
  host.world().input().InjectPointer({eng::PointerKind::Mouse, -1, eng::PointerPhase::Moved, ScreenOf(2, 1)});
  host.StepFrame();
  EXPECT_EQ(control->GetSlotFromTouch(), Slot::GetSlot(2, 1));
  host.world().input().InjectPointer({eng::PointerKind::Mouse, -1, eng::PointerPhase::Moved, {1, 1}});
  host.StepFrame();
  EXPECT_EQ(control->GetSlotFromTouch(), nullptr);
}

// One move: the middle green up to the top row.
const std::vector<std::string> kOneMove = {"GBG", "BGY", "RRB"};

class Swaps : public MovesFixture {
 protected:
  // Frames until the swap animation and its accounting are over.
  int RunSwap(Chip* a, Chip* b, bool force = false) {
    anim->SwapTwoItem(a, b, force);
    int frames = 0;
    // Waits for both the swap flag and the session's animate count, as callers read the accounting
    // right afterwards. The limit of 120 frames keeps a stuck swap from hanging the test.
    while ((anim->swaping || session->animate > 0) && frames < 120) {
      host.StepFrame();
      ++frames;
    }
    return frames;
  }
};

TEST_F(Swaps, AFailedSwapPlaysBackAndCostsNothing) {
  BuildRows({"RGB", "GBR", "BRG"});
  Chip* a = At(0, 0);
  Chip* b = At(1, 0);
  const int events = session->eventCount;
  const eng::Vector3 posA = a->transform().position(), posB = b->transform().position();
  int frames = RunSwap(a, b);
  // 0.2 s there and 0.2 s back at 60 frames a second.
  EXPECT_GE(frames, 24);
  EXPECT_LE(frames, 27);
  EXPECT_EQ(At(0, 0), a);
  EXPECT_EQ(At(1, 0), b);
  // Exact equality: the chips must be back on their starting points, not merely close to them.
  EXPECT_EQ(a->transform().position(), posA);
  EXPECT_EQ(b->transform().position(), posB);
  EXPECT_EQ(session->movesCount(), 30);
  EXPECT_EQ(session->turnOfHero, 20);
  EXPECT_EQ(session->swapEvent, 0);
  // A failed swap still counts as one event, though it spends no move and no hero turn.
  EXPECT_EQ(session->eventCount, events + 1);
  EXPECT_EQ(session->animate, 0);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"RGB", "GBR", "BRG"}));
}

TEST_F(Swaps, ASwapThatMatchesStaysAndSpendsAMoveAndATurn) {
  BuildRows(kOneMove);
  // The middle green goes up and completes the top row.
  Chip* a = At(1, 1);
  Chip* b = At(1, 2);
  RunSwap(a, b);
  EXPECT_EQ(At(1, 2), a);
  EXPECT_EQ(At(1, 1), b);
  EXPECT_EQ(session->movesCount(), 29);
  EXPECT_EQ(session->turnOfHero, 19);
  EXPECT_EQ(session->swapEvent, 1);
  EXPECT_EQ(session->animate, 0);
  EXPECT_FALSE(anim->swaping);
  EXPECT_EQ(a->transform().position(), CellPosition(1, 2, 3, 3));
}

TEST_F(Swaps, AForcedSwapAlwaysCountsAsASuccess) {
  BuildRows({"RGB", "GBR", "BRG"});
  Chip* a = At(0, 0);
  Chip* b = At(1, 0);
  // The same exchange that plays back in the failed swap test for want of a match; force makes it
  // stay and spend a move.
  RunSwap(a, b, true);
  EXPECT_EQ(At(1, 0), a);
  EXPECT_EQ(session->swapEvent, 1);
  EXPECT_EQ(session->movesCount(), 29);
}

TEST_F(Swaps, RefusedSwapsLeaveEverythingAsItWas) {
  struct Case {
    const char* name;
    std::function<void()> set;
  };
  const Case cases[] = {
      {"swaps locked", [this] { anim->swapLock = true; }},
      {"no interaction", [this] { anim->iteraction = false; }},
      {"no hero turns", [this] { session->turnOfHero = 0; }},
      {"no moves on a move level",
       [this] {
         profile->limitation = Limitation::Moves;
         session->SetMovesCount(0);
       }},
      {"no time on a time level",
       [this] {
         profile->limitation = Limitation::Time;
         session->timeLeft = 0;
       }},
      {"not playing", [this] { session->isPlaying = false; }},
      {"something falls", [this] { session->gravity = 1; }},
  };
  BuildRows(kOneMove);
  Chip* a = At(1, 1);
  Chip* b = At(1, 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Everything a case may change is put back first, so that its own setting is the sole reason
    // for refusal. The chosen swap would complete a row, so if it were let through the cells and
    // swapEvent would show it.
    anim->swapLock = false;
    anim->iteraction = true;
    session->isPlaying = true;
    session->turnOfHero = 20;
    session->SetMovesCount(30);
    session->timeLeft = 100;
    session->gravity = 0;
    profile->limitation = Limitation::Moves;
    c.set();
    anim->SwapTwoItem(a, b, false);
    // One way takes 0.2 s, or 12 frames, so 30 would let a swap that had started finish and be
    // counted.
    host.StepFrames(30);
    session->isPlaying = true;
    session->gravity = 0;
    EXPECT_EQ(At(1, 1), a);
    EXPECT_EQ(At(1, 2), b);
    EXPECT_EQ(session->swapEvent, 0);
    EXPECT_EQ(session->animate, 0);
    EXPECT_FALSE(anim->swaping);
  }
}

TEST_F(Swaps, ASecondSwapInTheSameFrameIsRefused) {
  BuildRows(kOneMove);
  Chip* corner = At(0, 0);
  anim->SwapTwoItem(At(1, 1), At(1, 2), false);
  // Forced, so the lack of a match cannot be what stops it: the first swap is still running.
  anim->SwapTwoItem(corner, At(1, 0), true);
  host.StepFrames(40);
  EXPECT_EQ(session->swapEvent, 1);
  EXPECT_EQ(session->movesCount(), 29);
  EXPECT_EQ(At(0, 0), corner);
}

TEST_F(Swaps, AnExchangeAtOnceIsRefusedForTheCasesThatForbidIt) {
  BuildRows({"RGB", "GBR"});
  Chip* a = At(0, 0);
  Chip* b = At(1, 0);
  anim->SwapTwoItemNow(a, a);
  anim->SwapTwoItemNow(a, nullptr);
  anim->swapLock = true;
  anim->SwapTwoItemNow(a, b);
  EXPECT_EQ(At(0, 0), a);
  anim->swapLock = false;
  // Read after the refused calls; the exchange then raises the counter by one for each of the two
  // chips.
  const int ids = session->lastMovementId;
  anim->SwapTwoItemNow(a, b);
  EXPECT_EQ(At(0, 0), b);
  EXPECT_EQ(At(1, 0), a);
  EXPECT_EQ(session->lastMovementId, ids + 2);
  // The field keeps its own table of chip ids, which must follow the slots, or the two would
  // disagree on what a cell holds.
  EXPECT_EQ(fields->field->chips(0, 0), b->id);
  EXPECT_EQ(fields->field->chips(1, 0), a->id);
}

TEST_F(Swaps, AnExplosionPushesNearbyPiecesOutwardByTheSquareOfNearness) {
  BuildRows({"RGB", "GBR", "BRG"});
  eng::Vector3 center = CellPosition(1, 1, 3, 3);
  anim->Explode(center, 1.0f, 10);
  // 0.7 away: ((1 - 0.7) / 1)^2 * 10 * 0.7 outward; the corners (0.99 away) barely move.
  EXPECT_NEAR(At(2, 1)->impulse.x, 0.7f * 10 * 0.09f, 1e-4);
  EXPECT_NEAR(At(1, 2)->impulse.y, 0.7f * 10 * 0.09f, 1e-4);
  EXPECT_NEAR(At(0, 1)->impulse.x, -0.7f * 10 * 0.09f, 1e-4);
  EXPECT_EQ(At(1, 1)->impulse, (eng::Vector3{}));  // at the centre: no direction
  // The corner is 0.98995 away: (1 - 0.98995)^2 * 10 * 0.98995 is just under 0.001, so a slightly
  // closer cell or a larger force would pass the bound.
  EXPECT_LT(At(2, 2)->impulse.Magnitude(), 1e-3);
}

TEST_F(Swaps, ATeleportedPieceShrinksAndReappearsAtItsTarget) {
  BuildRows({"R..", "###", "..."});
  Chip* c = At(0, 2);
  Slot* target = Slot::GetSlot(2, 0);
  anim->TeleportChip(*c, *target);
  // The chip changes cells at once, before a frame has run. What takes time is the shrinking and
  // growing, and can_move stays false until that ends.
  EXPECT_FALSE(c->can_move);
  EXPECT_EQ(At(2, 0), c);
  EXPECT_TRUE(host.UpdateUntil(120, [&] { return c->can_move; }));
  EXPECT_EQ(c->transform().localScale(), (eng::Vector3{1, 1, 1}));
  host.StepFrames(2);
  EXPECT_EQ(c->transform().position(), CellPosition(2, 0, 3, 3));
  // A target that already holds a piece refuses the next one.
  Chip* other = Place("SimpleChipBlue", 0, 2, CellPosition(0, 2, 3, 3));
  // A refusal must also leave the chip movable, or it would be stuck in its old cell with no
  // teleport to release it.
  anim->TeleportChip(*other, *target);
  EXPECT_EQ(At(0, 2), other);
  EXPECT_TRUE(other->can_move);
}

}  // namespace
}  // namespace game::test
