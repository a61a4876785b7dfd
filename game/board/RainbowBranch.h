#pragma once

#include "engine/core/Object.h"

#include <optional>
#include <vector>

namespace eng {
class Random;
}

namespace game {

class Chip;
class Slot;

// One lightning branch of a rainbow heart: the cell it stands on, its two budgets and the
// chips it took. Branches of one heart share the list of claimed chips, so none is taken
// twice; the walk itself draws, destroys and waits nothing.
class RainbowBranch {
 public:
  static constexpr int kBudget = 10;

  // A chip left behind and the chip the branch reached from it.
  struct Hop {
    eng::Ref<Chip> from;
    eng::Ref<Chip> to;
  };

  explicit RainbowBranch(Slot& start);

  eng::Ref<Slot> currentSlot;
  int iter = kBudget;   // failed picks left; a hop does not renew it
  int count = kBudget;  // hops left
  std::vector<eng::Ref<Chip>> branch;

  bool Walking() const { return iter > 0 && count > 0; }
  int Hops() const { return kBudget - count; }

  // Picks one of the eight sides at random. The hop succeeds when that neighbour holds a
  // chip that is not going off and is claimed by no branch, and the branch's own cell still
  // holds a chip; the branch then stands on the neighbour, which it claims. A failure
  // spends one pick.
  std::optional<Hop> Pick(eng::Random& random, std::vector<eng::Ref<Chip>>& claimed);
};

}  // namespace game
