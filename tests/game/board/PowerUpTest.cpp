#include "tests/game/board/PowerUpFixture.h"

#include "game/board/Block.h"
#include "game/board/BlockInterface.h"
#include "game/board/CrossBomb.h"
#include "game/board/SimpleBomb.h"
#include "game/board/SlotForChip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace game::test {
namespace {

using PowerUps = PowerUpFixture;

TEST_F(PowerUps, ASimpleBombClearsExactlyItsNeighbours) {
  const struct {
    int x, y;
    std::vector<std::string> cleared;
  } cases[] = {
      {1, 1, {"###.", "###.", "###."}},
      {0, 0, {"....", "##..", "##.."}},  // a corner has three neighbours
      {3, 1, {"..##", "..##", "..##"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    Slot::all.clear();
    Fill(4, 3);
    const int score = session->scoreA;
    Put("SimpleBombRed", c.x, c.y)->DestroyChip();
    Settle();
    EXPECT_TRUE(raised);
    EXPECT_EQ(Picture(), c.cleared);
    int cleared = 0;
    for (const std::string& row : c.cleared) cleared += int(std::count(row.begin(), row.end(), '#'));
    EXPECT_EQ(session->scoreA - score, cleared - 1);  // one point a neighbour, none for itself
    host.world().Destroy(&host.world().Find("Slots")->transform().gameObject());
    host.StepFrame();
  }
}

TEST_F(PowerUps, ACrossBombBlastsItsRowAndColumnThroughHoles) {
  Fill(5, 5, {{1, 2}, {2, 4}});
  Put("CrossBombBlue", 2, 2)->DestroyChip();
  Settle();
  EXPECT_EQ(Picture(), (std::vector<std::string>{".. ..", "..#..", "# ###", "..#..", "..#.."}));
}

TEST_F(PowerUps, ALineBombWithTwoSidesBlastsItsRowAloneAndDropsTheOtherArms) {
  Fill(5, 3);
  eng::Ref<Chip> bomb = Put("CrossBombGreen", 2, 1);
  auto* cross = bomb->GetComponent<CrossBomb>();
  cross->sides = {Side::Left, Side::Right};
  eng::Ref<eng::GameObject> top = &bomb->transform().FindDeep("SideTop")->gameObject();
  eng::Ref<eng::GameObject> left = &bomb->transform().FindDeep("SideLeft")->gameObject();
  bomb->DestroyChip();
  host.StepFrames(3);
  EXPECT_FALSE(top);
  EXPECT_TRUE(left);
  Settle();
  EXPECT_EQ(Picture(), (std::vector<std::string>{".....", "#####", "....."}));
}

TEST_F(PowerUps, ABombMadeByTheCurrentEventStaysUntilALaterOne) {
  Fill(3, 3);
  Chip* bomb = Put("SimpleBombRed", 1, 1, /*bornNow=*/true);
  bomb->DestroyChip();
  Settle();
  EXPECT_EQ(At(1, 1), bomb);
  EXPECT_FALSE(bomb->destroying());
  EXPECT_EQ(Picture(), (std::vector<std::string>{"...", "...", "..."}));
  session->EventCounter();
  bomb->DestroyChip();
  Settle();
  EXPECT_EQ(Picture(), (std::vector<std::string>{"###", "###", "###"}));
}

TEST_F(PowerUps, ABlastReachingAnotherPowerUpSetsItOff) {
  Fill(5, 5);
  Put("SimpleBombYellow", 4, 3);
  Put("CrossBombRed", 3, 3)->DestroyChip();
  Settle();
  // The cross takes row 3 and column 3; the simple bomb at the row's end adds its neighbours.
  EXPECT_EQ(Picture(), (std::vector<std::string>{"...##", "#####", "...##", "...#.", "...#."}));
}

// A blast reaching a blocker: the simple bomb hits it as a neighbour clear does, the cross
// bomb's blast with force first; a chip a branch holds is scored, and its destruction hits
// the branch instead, so it stays unless a forced hit broke the branch first.
TEST_F(PowerUps, BlastsHitBlockersTheirOwnWay) {
  const struct {
    const char* bomb;
    int code;
    int levelAfter;  // of a block; 0 for a broken branch
    bool chipStays;
  } cases[] = {
      {"SimpleBombRed", 2, 1, false},
      {"CrossBombRed", 3, 2, false},
      {"SimpleBombRed", 5, 0, true},
      {"CrossBombRed", 5, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.bomb) + " and code " + std::to_string(c.code));
    Slot::all.clear();
    Fill(3, 3);
    const bool branch = c.code == 5;
    if (!branch) host.world().Destroy(&At(0, 1)->gameObject());
    ASSERT_NE(fields->PlaceBlock(0, 1, c.code), nullptr);
    Put(c.bomb, 1, 1)->DestroyChip();
    Settle();
    Slot* cell = Slot::GetSlot(0, 1);
    if (branch) {
      EXPECT_FALSE(cell->block);
    } else {
      ASSERT_TRUE(cell->block);
      EXPECT_EQ(cell->block->GetComponent<Block>()->level(), c.levelAfter);
    }
    EXPECT_EQ(At(0, 1) != nullptr, c.chipStays);
    host.world().Destroy(&host.world().Find("Slots")->transform().gameObject());
    host.StepFrame();
  }
}

// Two special chips swapped into each other: b moved onto a, which the session hides.
TEST_F(PowerUps, EachMixClearsItsShape) {
  ASSERT_FALSE(session->mixes.empty()) << "the game's mix table";
  const struct {
    const char *a, *b;
    std::vector<std::string> cleared;
  } cases[] = {
      {"SimpleBombRed", "SimpleBombBlue",
       {"....#..", "...###.", "..#####", ".######", "..#####", "...###.", "....#.."}},
      {"SimpleBombRed", "CrossBombBlue",
       {"...###.", "...###.", "#######", "#######", "#######", "...###.", "...###."}},
      {"CrossBombBlue", "SimpleBombRed",  // the cross bomb acts, from the cell it was swapped into
       {"...###.", "...###.", "#######", "#######", "#######", "...###.", "...###."}},
      {"CrossBombRed", "CrossBombBlue",
       {".#..#..", "..#.#.#", "...###.", "#######", "...###.", "..#.#.#", ".#..#.."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " + " + c.b);
    Slot::all.clear();
    Fill(7, 7);
    Chip* a = Put(c.a, 3, 3);
    Chip* b = Put(c.b, 4, 3);
    session->MixChips(*a, *b);
    Settle();
    EXPECT_TRUE(raised);
    EXPECT_EQ(Picture(), c.cleared);
    host.world().Destroy(&host.world().Find("Slots")->transform().gameObject());
    host.StepFrame();
  }
}

// A cross bomb the last match made, mixed at once: the mix counts as an event of its own, so
// the bomb goes off instead of staying while its partner is already gone.
TEST_F(PowerUps, ABombMadeByTheLastMatchGoesOffInALineMix) {
  session->mixes = {{Pair("CrossBomb", "CrossBomb"), "LineMix"}};
  Fill(5, 5);
  Chip* a = Put("CrossBombRed", 1, 2);
  Chip* b = Put("CrossBombRed", 2, 2, /*bornNow=*/true);
  session->MixChips(*a, *b);
  Settle();
  EXPECT_EQ(Picture(), (std::vector<std::string>{"..#..", "..#..", "#####", "..#..", "..#.."}));
}

TEST_F(PowerUps, DangerListsFollowTheBlast) {
  Fill(4, 4);
  auto cells = [&](Chip& c) {
    std::vector<eng::Ref<Chip>> stack;
    c.GetDangeredChips(stack);
    std::vector<std::string> out;
    for (const auto& r : stack)
      out.push_back(std::to_string(r->parentSlot->slot->x) + "," + std::to_string(r->parentSlot->slot->y));
    return out;
  };
  Chip* simple = Put("SimpleBombRed", 0, 0);
  EXPECT_EQ(cells(*simple), (std::vector<std::string>{"0,0", "0,1", "1,1", "1,0"}));
  // The cross's row reaches the simple bomb, whose list follows; a piece is listed once.
  Chip* cross = Put("CrossBombRed", 1, 0);
  EXPECT_EQ(cells(*cross),
            (std::vector<std::string>{"1,0", "0,0", "0,1", "1,1", "2,0", "3,0", "1,2", "1,3"}));
  EXPECT_EQ(Chip::GetPotencial(simple->powerId), 7);
  EXPECT_EQ(Chip::GetPotencial(cross->powerId), 12);
}

}  // namespace
}  // namespace game::test
