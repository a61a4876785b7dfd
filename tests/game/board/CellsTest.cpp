/*
 * Checks the cell layer from the bottom up: side arithmetic, the timer text, the WaitFor routine,
 * then real slots built from a field. The Cells tests edit a plain field's holes, walls or
 * teleports before handing it to Build, because the links between slots come from that layout.
 * They then compare neighbours, chips and layout data through Slot::GetSlot. The last test looks
 * at how the content registry copies templates and handles unknown and duplicate names.
 */
#include "tests/game/board/BoardFixture.h"

#include "engine/log/Log.h"
#include "game/board/SlotForChip.h"
#include "game/board/SlotTeleport.h"
#include "game/board/Utils.h"
#include "game/session/LevelProfile.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

TEST(SideHelpers, RotateTable) {
  struct Case {
    Side from;
    int steps;
    Side to;
  };
  // Positive steps go clockwise through eight sides and wrap both ways: Top by -9 is the same as
  // by -1, giving TopLeft. Null counts as the place just before Top, so one step leads to Top and
  // zero steps to TopLeft.
  const Case cases[] = {
      {Side::Bottom, 1, Side::BottomLeft}, {Side::Bottom, 2, Side::Left},      {Side::Bottom, -1, Side::BottomRight},
      {Side::TopLeft, 1, Side::Top},       {Side::Top, 8, Side::Top},          {Side::Top, -9, Side::TopLeft},
      {Side::Right, 4, Side::Left},        {Side::Left, -2, Side::Bottom},     {Side::Null, 1, Side::Top},
      {Side::Null, 0, Side::TopLeft},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Utils::RotateSide(c.from, c.steps), c.to) << SideName(c.from) << " by " << c.steps;
}

TEST(SideHelpers, MirrorOffsetsAndParts) {
  struct Case {
    Side s, mirror;
    int dx, dy;
    Side horizontal, vertical;
  };
  // A straight side has one part and Null for the other; a diagonal has both. Mirroring flips the
  // sign of both offsets, and Null mirrors to itself.
  const Case cases[] = {
      {Side::Null, Side::Null, 0, 0, Side::Null, Side::Null},
      {Side::Top, Side::Bottom, 0, 1, Side::Null, Side::Top},
      {Side::Bottom, Side::Top, 0, -1, Side::Null, Side::Bottom},
      {Side::Right, Side::Left, 1, 0, Side::Right, Side::Null},
      {Side::Left, Side::Right, -1, 0, Side::Left, Side::Null},
      {Side::TopRight, Side::BottomLeft, 1, 1, Side::Right, Side::Top},
      {Side::TopLeft, Side::BottomRight, -1, 1, Side::Left, Side::Top},
      {Side::BottomRight, Side::TopLeft, 1, -1, Side::Right, Side::Bottom},
      {Side::BottomLeft, Side::TopRight, -1, -1, Side::Left, Side::Bottom},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(SideName(c.s));
    EXPECT_EQ(Utils::MirrorSide(c.s), c.mirror);
    EXPECT_EQ(Utils::SideOffsetX(c.s), c.dx);
    EXPECT_EQ(Utils::SideOffsetY(c.s), c.dy);
    EXPECT_EQ(Utils::SideHorizontal(c.s), c.horizontal);
    EXPECT_EQ(Utils::SideVertical(c.s), c.vertical);
  }
}

TEST(TimerFormat, RoundsUpToWholeSeconds) {
  // The rounding comes before the split into minutes, so 59.2 becomes 60 and shows as 1:00 rather
  // than 0:60.
  const std::pair<float, const char*> cases[] = {
      {59.2f, "1:00"}, {65, "1:05"}, {0, "0:00"}, {0.01f, "0:01"}, {754, "12:34"}, {119.5f, "2:00"}};
  for (auto [t, text] : cases) EXPECT_EQ(Utils::ToTimerFormat(t), text) << t;
}

// Runs WaitFor as a world routine and counts the frames until it ends.
TEST(WaitForTest, RestartsAfterAOneFrameBreak) {
  eng::HeadlessHost host;
  int frame = 0;
  // True for 0.9 s (54 frames), false for one frame, then true again.
  auto condition = [&frame] { return frame != 54; };
  auto handle = host.world().StartRoutine(Utils::WaitFor(condition, 1.0f), "WaitFor");
  bool ended = host.UpdateUntil(300, [&] {
    // The count advances once per update, and the condition reads the same variable, which ties
    // the break to frame 54.
    ++frame;
    return !handle.IsRunning();
  });
  ASSERT_TRUE(ended);
  // About a second after the break, never a second after the start.
  EXPECT_GE(frame, 54 + 60);
  EXPECT_LE(frame, 54 + 63);
}

TEST(WaitForTest, EndsOnceTheConditionHeldLongerThanTheDelay) {
  eng::HeadlessHost host;
  auto always = [] { return true; };
  auto handle = host.world().StartRoutine(Utils::WaitFor(always, 0.5f), "WaitFor");
  ASSERT_TRUE(host.UpdateUntil(120, [&] { return !handle.IsRunning(); }));
  // Half a second is 30 frames; the hold must exceed the delay, so a few more are allowed.
  EXPECT_GE(host.framesRun(), 30);
  EXPECT_LE(host.framesRun(), 33);
}

class Cells : public BoardFixture {};

TEST_F(Cells, LinksEveryNeighbourAndNoneAcrossAHole) {
  Field f = Plain(3, 3);
  // The hole is cut before Build, so no slot is made at (2, 2) and nothing can link to it.
  f.slots(2, 2) = false;
  Build(std::move(f));
  Slot* mid = Slot::GetSlot(1, 1);
  ASSERT_NE(mid, nullptr);
  EXPECT_EQ(mid->key(), "1_1");
  for (Side s : Utils::allSides) {
    int x = 1 + Utils::SideOffsetX(s), y = 1 + Utils::SideOffsetY(s);
    // GetSlot gives null for the hole, so one comparison covers both the seven real neighbours and
    // the missing one.
    EXPECT_EQ((*mid)[s], Slot::GetSlot(x, y)) << SideName(s);
  }
  EXPECT_EQ((*mid)[Side::TopRight], nullptr);  // the hole
  EXPECT_EQ((*mid)[Side::Null], nullptr);
  EXPECT_EQ(Slot::GetSlot(2, 2), nullptr);
  EXPECT_EQ(Slot::GetSlot(5, 0), nullptr);
  // Cells fall downwards, so each is fed from the one above.
  EXPECT_EQ(mid->slotGravity->fallingDirection, Side::Top);
}

TEST_F(Cells, AWallCutsTheLinkBothWays) {
  Field f = Plain(3, 3);
  f.wallsV(0, 1) = true;  // between (0, 1) and (1, 1)
  Build(std::move(f));
  Slot* left = Slot::GetSlot(0, 1);
  Slot* right = Slot::GetSlot(1, 1);
  // Both ends must lose the link, or a chip could still cross the wall from the other side.
  EXPECT_EQ((*left)[Side::Right], nullptr);
  EXPECT_EQ((*right)[Side::Left], nullptr);
  EXPECT_TRUE(left->wallMask[Side::Right]);
  EXPECT_TRUE(right->wallMask[Side::Left]);
  // One wall keeps every diagonal.
  EXPECT_EQ((*left)[Side::TopRight], Slot::GetSlot(1, 2));
  EXPECT_EQ((*right)[Side::BottomLeft], Slot::GetSlot(0, 0));
}

TEST_F(Cells, TwoWallsMeetingAtACornerCutTheDiagonalPastIt) {
  Field f = Plain(3, 3);
  f.wallsH(1, 1) = true;  // above (1, 1)
  f.wallsV(1, 1) = true;  // right of (1, 1)
  Build(std::move(f));
  Slot* mid = Slot::GetSlot(1, 1);
  Slot* corner = Slot::GetSlot(2, 2);
  // The two walls share the top right corner of (1, 1), so the diagonal through that corner is cut
  // in both directions. The diagonals past the other corners stay.
  EXPECT_EQ((*mid)[Side::TopRight], nullptr);
  EXPECT_EQ((*corner)[Side::BottomLeft], nullptr);
  EXPECT_EQ((*mid)[Side::TopLeft], Slot::GetSlot(0, 2));
  EXPECT_EQ((*mid)[Side::BottomRight], Slot::GetSlot(2, 0));
  EXPECT_EQ((*mid)[Side::Top], nullptr);
  EXPECT_EQ((*mid)[Side::Right], nullptr);
}

TEST_F(Cells, AChipPutIntoAFullCellPushesTheOldOneOut) {
  Build(Plain(2, 2));
  Chip* old = PlaceResting("SimpleChipRed", 0, 0);
  Chip* moved = PlaceResting("SimpleChipBlue", 1, 0);
  ASSERT_TRUE(old && moved);
  // The Ref turns empty when the chip is destroyed, so it can be watched safely to the end.
  eng::Ref<Chip> oldRef = old;
  Slot::GetSlot(0, 0)->SetChip(*moved);
  EXPECT_EQ(Slot::GetSlot(0, 0)->GetChip(), moved);
  EXPECT_EQ(Slot::GetSlot(1, 0)->GetChip(), nullptr);
  // The layout follows the move at once: the blue chip's 2 is now in the first cell, and -1 marks
  // the one it left.
  EXPECT_EQ(fields->field->chips(0, 0), 2);
  EXPECT_EQ(fields->field->chips(1, 0), -1);
  // The old chip loses its cell immediately but is destroyed some frames later.
  EXPECT_FALSE(oldRef->parentSlot);
  // Without a holder the old chip destroys itself.
  EXPECT_TRUE(host.UpdateUntil(60, [&] { return !oldRef; }));
}

TEST_F(Cells, TeleportFindsItsTargetOrRemovesItself) {
  LevelProfile p;
  p.width = 3;
  p.height = 3;
  LevelProfile::main = std::make_shared<LevelProfile>(p);
  Field f = Plain(3, 3);
  // Id 1 + x + 12 * layout row: 2 is column 1 of layout row 0, the top board row.
  f.teleport(0, 0) = 2;
  // Id 0 names no cell, so this teleport has no target and is gone after the first frame.
  f.teleport(2, 0) = 0;
  Build(std::move(f));
  host.StepFrame();
  // 14 is 1 + 1 + 12 * 1: column 1 of layout row 1. Layout rows count from the top, so on a board
  // 3 high this is y = 3 - 1 - 1 = 1.
  EXPECT_EQ(SlotTeleport::ConvertIDtoPosition(14), (int2{1, 1}));
  ASSERT_TRUE(Slot::GetSlot(0, 0)->slotTeleport);
  EXPECT_EQ(Slot::GetSlot(0, 0)->slotTeleport->target, Slot::GetSlot(1, 2));
  EXPECT_TRUE(Slot::GetSlot(1, 2)->teleportTarget);
  EXPECT_FALSE(Slot::GetSlot(2, 0)->slotTeleport);
  // The main profile is static; left set, it would leak this level into later tests.
  LevelProfile::main.reset();
}

TEST_F(Cells, TheRegistryCopiesTemplatesByName) {
  eng::LogCapture log;
  EXPECT_EQ(content->GetItem("NoSuchThing"), nullptr);
  EXPECT_EQ(content->GetItem<Chip>("NoSuchThing", {1, 2, 0}), nullptr);
  auto* probeTarget = content->GetItem("SimpleChipGreen", {1, 2, 0});
  ASSERT_NE(probeTarget, nullptr);
  EXPECT_EQ(probeTarget->transform().position(), (eng::Vector3{1, 2, 0}));
  // The registry remembers its latest copy in zObj, so the next GetItem that makes one replaces
  // it.
  EXPECT_EQ(content->zObj.get(), probeTarget);
  EXPECT_EQ(probeTarget->GetComponent<Chip>()->id, 1);
  EXPECT_EQ(probeTarget->GetComponent<Chip>()->chipType, "SimpleChip");
  Chip* stone = content->GetItem<Chip>("Stone");
  ASSERT_NE(stone, nullptr);
  // A stone shares its type with the coloured chips, so chipType alone cannot tell them apart.
  EXPECT_EQ(stone->chipType, "SimpleChip");
  EXPECT_EQ(content->GetItem<Chip>("Sugar")->chipType, "SugarChip");
  EXPECT_FALSE(content->GetItem<Chip>("Sugar")->destroyable);
  ASSERT_TRUE(content->stack);
  EXPECT_EQ(content->stack->gameObject().name(), "Stack");
  // A second template of one name is an authoring error: logged, the first kept.
  content->cItems.push_back(content->cItems[1]);
  content->Init();
  EXPECT_TRUE(log.Contains(spdlog::level::err, "two templates are named 'SimpleChipRed'"));
  EXPECT_EQ(content->content.size(), content->cItems.size() - 1);
}

}  // namespace
}  // namespace game::test
