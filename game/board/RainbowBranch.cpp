#include "game/board/RainbowBranch.h"

#include "engine/core/Random.h"
#include "game/board/Chip.h"
#include "game/board/Slot.h"
#include "game/board/Utils.h"

#include <algorithm>

namespace game {
namespace {

bool Holds(const std::vector<eng::Ref<Chip>>& list, const Chip& c) {
  return std::any_of(list.begin(), list.end(), [&](const eng::Ref<Chip>& r) { return r == &c; });
}

}  // namespace

RainbowBranch::RainbowBranch(Slot& start) : currentSlot(&start) {}

std::optional<RainbowBranch::Hop> RainbowBranch::Pick(eng::Random& random, std::vector<eng::Ref<Chip>>& claimed) {
  const Side side = Utils::allSides[static_cast<size_t>(random.Range(0, int(Utils::allSides.size())))];
  Slot* here = currentSlot.get();
  Slot* next = here ? (*here)[side] : nullptr;
  Chip* from = here ? here->GetChip() : nullptr;
  Chip* to = next ? next->GetChip() : nullptr;
  if (!from || !to || to->destroying() || Holds(claimed, *to) || Holds(branch, *to)) {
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
