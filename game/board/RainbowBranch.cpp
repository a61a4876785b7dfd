/*
 * Moves a lightning branch one random step at a time: a pick either claims the neighbouring chip
 * and stands on its cell, or costs one try.
 */
#include "game/board/RainbowBranch.h"

#include "engine/core/Random.h"
#include "game/board/Chip.h"
#include "game/board/IBomb.h"
#include "game/board/Slot.h"
#include "game/board/Utils.h"


namespace game {
RainbowBranch::RainbowBranch(Slot& start) : currentSlot(&start) {}

std::optional<RainbowBranch::Hop> RainbowBranch::Pick(eng::Random& random, std::vector<eng::Ref<Chip>>& claimed) {
  const Side side = Utils::allSides[static_cast<size_t>(random.Range(0, int(Utils::allSides.size())))];
  Slot* here = currentSlot.get();
  Slot* next = here ? (*here)[side] : nullptr;
  Chip* from = here ? here->GetChip() : nullptr;
  Chip* to = next ? next->GetChip() : nullptr;
  if (!from || !to || to->destroying() || IBomb::Contains(claimed, *to) || IBomb::Contains(branch, *to)) {
    // Only a failure lowers iter, so a branch boxed in by claimed or empty cells still ends, after
    // its tenth failed pick.
    --iter;
    return std::nullopt;
  }
  claimed.emplace_back(to);
  branch.emplace_back(to);
  --count;
  currentSlot = next;
  return Hop{eng::Ref<Chip>(from), eng::Ref<Chip>(to)};
}

}  // namespace game
