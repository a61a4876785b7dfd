#include "tests/game/board/BoardFixture.h"

#include "engine/core/Random.h"
#include "game/board/RainbowBranch.h"
#include "game/board/Utils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace game::test {
namespace {

class RainbowBranchWalk : public BoardFixture {
 protected:
  // Plain chips of all six colours on every cell, at rest.
  void Fill() {
    HoldStill();
    for (int x = 0; x < width; ++x)
      for (int y = 0; y < height; ++y)
        if (Slot::GetSlot(x, y)) Place("SimpleChip" + Chip::chipTypes[static_cast<size_t>((x + 2 * y) % 6)], x, y, CellPosition(x, y, width, height));
    host.StepFrame();
  }

  // Six branches from one cell, one pick each in turn, as the heart's routines run side by
  // side; the heart's own chip is claimed first.
  std::vector<RainbowBranch> Walk(int x, int y, uint64_t seed, std::vector<eng::Ref<Chip>>& claimed) {
    Slot* start = Slot::GetSlot(x, y);
    claimed.emplace_back(start->GetChip());
    std::vector<RainbowBranch> branches(6, RainbowBranch(*start));
    eng::Random random(seed);
    for (bool any = true; any;) {
      any = false;
      for (RainbowBranch& b : branches) {
        if (!b.Walking()) continue;
        any = true;
        Slot* before = b.currentSlot.get();
        if (auto hop = b.Pick(random, claimed)) {
          const Slot* after = b.currentSlot.get();
          EXPECT_LE(std::abs(after->x - before->x), 1);
          EXPECT_LE(std::abs(after->y - before->y), 1);
          EXPECT_EQ(hop->from.get(), before->GetChip());
          EXPECT_EQ(hop->to.get(), after->GetChip());
        }
      }
    }
    return branches;
  }
};

TEST_F(RainbowBranchWalk, SeededBranchesHopAtMostTenTimesAndNeverShareAChip) {
  for (uint64_t seed : {1u, 7u, 42u, 2024u}) {
    SCOPED_TRACE(seed);
    Slot::all.clear();
    Build(Plain(9, 9));
    Fill();
    std::vector<eng::Ref<Chip>> claimed;
    std::vector<RainbowBranch> branches = Walk(4, 4, seed, claimed);
    std::set<const Chip*> distinct;
    size_t total = 1;  // the heart's own chip
    int hops = 0;
    for (const RainbowBranch& b : branches) {
      EXPECT_LE(b.Hops(), RainbowBranch::kBudget);
      EXPECT_EQ(b.branch.size(), static_cast<size_t>(b.Hops()));
      EXPECT_FALSE(b.Walking());
      total += b.branch.size();
      hops += b.Hops();
    }
    for (const auto& c : claimed) distinct.insert(c.get());
    EXPECT_EQ(claimed.size(), total);
    EXPECT_EQ(distinct.size(), claimed.size());
    EXPECT_GT(hops, 6);  // an open board gives every branch room
  }
}

TEST_F(RainbowBranchWalk, ABranchWithNowhereToGoSpendsItsPicksOnly) {
  // A heart alone between holes and walls, and one whose neighbours are all going off.
  struct Case {
    const char* name;
    bool holes;
  } cases[] = {{"holes and walls", true}, {"neighbours going off", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Slot::all.clear();
    Field f = Plain(3, 3);
    if (c.holes)
      for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) f.slots(x, y) = x == 1 && y == 1;
    Build(std::move(f));
    Fill();
    if (!c.holes)
      for (auto& [key, ref] : Slot::all)
        if (ref->x != 1 || ref->y != 1) ref->GetChip()->SetDestroying(true);
    std::vector<eng::Ref<Chip>> claimed;
    for (const RainbowBranch& b : Walk(1, 1, 3, claimed)) {
      EXPECT_EQ(b.Hops(), 0);
      EXPECT_EQ(b.iter, 0);
      EXPECT_EQ(b.currentSlot.get(), Slot::GetSlot(1, 1));
    }
    EXPECT_EQ(claimed.size(), 1u);
  }
}

TEST_F(RainbowBranchWalk, ABranchWhoseChipIsTakenAwayStops) {
  Build(Plain(5, 5));
  Fill();
  std::vector<eng::Ref<Chip>> claimed{Slot::GetSlot(2, 2)->GetChip()};
  RainbowBranch b(*Slot::GetSlot(2, 2));
  eng::Random random(5);
  while (b.Hops() == 0) b.Pick(random, claimed);
  // Something else takes the chip the branch stands on.
  Chip* standing = b.currentSlot->GetChip();
  standing->ParentRemove();
  const int picks = b.iter;
  while (b.Walking()) EXPECT_FALSE(b.Pick(random, claimed));
  EXPECT_EQ(b.Hops(), 1);
  EXPECT_EQ(b.iter, 0);
  EXPECT_LE(picks, RainbowBranch::kBudget);
}

}  // namespace
}  // namespace game::test
