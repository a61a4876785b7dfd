// The board's match analysis: the line and square matches through one cell, and the value of
// destroying a piece for the level's goal.
#include "engine/core/GameObject.h"
#include "game/board/Chip.h"
#include "game/board/Jelly.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/board/SlotGravity.h"
#include "game/board/SugarChip.h"
#include "game/board/Utils.h"
#include "game/session/LevelProfile.h"
#include "game/session/SessionAssistant.h"

#include <algorithm>
#include <array>
#include <set>

namespace game {
namespace {

// A piece with this id joins a match of any colour.
constexpr int kAnyColour = 10;

bool Joins(const Chip& c, int id) { return (c.id == id || c.id == kAnyColour) && c.IsMatcheble(); }

bool Analysable(const Chip* c) { return c && c->IsMatcheble() && c->id >= 0; }

int StraightBlockers(const Slot& cell) {
  int n = 0;
  for (Side s : Utils::straightSides)
    if (const Slot* near = cell[s]; near && near->block) ++n;
  return n;
}

int JellyValue(const Slot& cell) { return Jelly::GetPotention(cell); }

// Sugar waiting above a piece, and whether its fall from there reaches an exit.
int SugarValue(const Slot& cell) {
  // The walk up stops at the first cell without a chip, so sugar beyond a gap does not count. Two
  // sugar chips in the unbroken stack give 20, or 120 when the path down from this cell meets a
  // sugarDropSlot.
  std::set<const Slot*> seen;
  int sugar = 0;
  const Slot* up = cell.slotGravity ? cell[cell.slotGravity->fallingDirection] : nullptr;
  // A loop of directions would walk forever; a cell seen once ends the walk.
  while (up && up->GetChip() && seen.insert(up).second) {
    if (up->GetChip()->GetComponent<SugarChip>()) ++sugar;
    up = up->slotGravity ? (*up)[up->slotGravity->fallingDirection] : nullptr;
  }
  if (sugar == 0) return 0;
  int value = 10 * sugar;
  // Emptied for the second walk, which would otherwise end early at a cell already met on the way
  // up.
  seen.clear();
  for (const Slot* down = &cell; down && seen.insert(down).second;
       down = down->slotGravity ? (*down)[down->slotGravity->gravityDirection] : nullptr)
    if (down->sugarDropSlot) return value + 100;
  return value;
}

// Restores an any-colour piece's id however the trial ends.
class TrialColour {
 public:
  explicit TrialColour(Chip& c) : chip_(c), id_(c.id) {}
  TrialColour(const TrialColour&) = delete;
  TrialColour& operator=(const TrialColour&) = delete;
  ~TrialColour() { chip_.id = id_; }

 private:
  Chip& chip_;
  int id_;
};

void Keep(std::optional<Solution>& best, std::optional<Solution> found) {
  // Only a strictly higher potential replaces the best, so the earlier solution wins a tie.
  if (found && (!best || found->potential > best->potential)) best = std::move(found);
}

// An any-colour piece tries each colour in turn; the first best value wins.
template <class Analyse>
std::optional<Solution> BestOverColours(Chip& self, Analyse analyse) {
  std::optional<Solution> best;
  TrialColour restore(self);
  for (int colour = 0; colour < 6; ++colour) {
    // With an ordinary colour in place, the analysis called below skips its any-colour branch, so
    // the recursion goes one level deep.
    self.id = colour;
    analyse(best);
  }
  return best;
}

Solution Finish(SlotForChip& holder, Chip& self, std::vector<eng::Ref<Chip>> chips) {
  Solution s;
  // For an any-colour piece this is the colour on trial, not 10.
  s.id = self.id;
  s.x = holder.slot->x;
  s.y = holder.slot->y;
  s.count = static_cast<int>(chips.size());
  // The value is a sum over the matched chips, each judged with the chips it endangers, so a chip
  // endangered by two of them counts twice.
  for (auto& c : chips) s.potential += c->GetPotencial();
  s.chips = std::move(chips);
  return s;
}

}  // namespace

int Chip::GetPotencial(int i) {
  static constexpr std::array<int, 5> kValues{1, 7, 12, 12, 30};
  // Callers pass a powerId: 0 gives 1, 4 gives 30, and anything outside 0 to 4 gives 0.
  return i >= 0 && i < static_cast<int>(kValues.size()) ? kValues[static_cast<size_t>(i)] : 0;
}

// Starts at 1 and adds what each endangered chip is worth to the goal. For a plain chip that
// endangers only itself, the goal None with two blockers beside it gives 1 + 1 + 20 = 22; the goal
// Jelly with jelly and one blocker gives 1 + 100 + 5 = 106.
int Chip::GetPotencial() {
  std::vector<eng::Ref<Chip>> danger;
  GetDangeredChips(danger);
  const FieldTarget target = LevelProfile::main ? LevelProfile::main->target : FieldTarget::None;
  const SessionAssistant* session = SessionAssistant::main.get();
  int value = 1;
  for (const auto& ref : danger) {
    Chip* d = ref.get();
    if (!d) continue;
    // Null for a chip that sits in no cell; such a chip can still count for its power or colour,
    // but not for its surroundings.
    const Slot* cell = d->parentSlot && d->parentSlot->slot ? d->parentSlot->slot.get() : nullptr;
    switch (target) {
      case FieldTarget::None:
        value += GetPotencial(d->powerId);
        if (cell) value += 10 * StraightBlockers(*cell);
        break;
      case FieldTarget::Jelly:
        if (cell) value += JellyValue(*cell) + 5 * StraightBlockers(*cell);
        break;
      case FieldTarget::Block:
        if (cell) value += 10 * StraightBlockers(*cell);
        break;
      case FieldTarget::Color:
        if (IsCrrectColorId(d->id) && session && session->countOfEachTargetCount[static_cast<size_t>(d->id)] > 0)
          value += 10;
        break;
      case FieldTarget::SugarDrop:
        if (cell && !d->GetComponent<SugarChip>()) value += SugarValue(*cell);
        break;
      // Under any other goal each chip is worth 1, power-ups included, so solutions rank by their
      // number of chips alone.
      default: return 1;
    }
  }
  return value;
}

// Collects joining chips outward from the cell on each side and needs two or more along one axis.
// With two to the right and one above, the row counts and the column does not, so the solution
// holds 3 chips and leaves out the upper one.
std::optional<Solution> SlotForChip::MatchAnaliz() {
  Chip* self = chip.get();
  if (!Analysable(self) || !slot) return std::nullopt;
  if (self->id == kAnyColour)
    return BestOverColours(*self, [this](std::optional<Solution>& best) {
      // The line is tried before the square, so it wins when both have the same value.
      Keep(best, MatchAnaliz());
      Keep(best, MatchSquareAnaliz());
    });
  // Runs along the four sides, looked up by position so a line is not cut by walls.
  std::array<std::vector<eng::Ref<Chip>>, 4> runs;
  for (size_t i = 0; i < Utils::straightSides.size(); ++i) {
    Side side = Utils::straightSides[i];
    const int dx = Utils::SideOffsetX(side), dy = Utils::SideOffsetY(side);
    for (const Slot* cell = slot.get();;) {
      // A link is the cell at that position; only where a wall cuts it is the registry asked.
      const Slot* next = (*cell)[side];
      cell = next ? next : Slot::GetSlot(cell->x + dx, cell->y + dy);
      Chip* c = cell ? cell->GetChip() : nullptr;
      if (!c || !Joins(*c, self->id)) break;
      runs[i].emplace_back(c);
    }
  }
  // The names depend on Utils::straightSides listing top, bottom, right and left in this order;
  // another order would mix up the axes.
  const auto& [top, bottom, right, left] = runs;
  const bool h = right.size() + left.size() >= 2;
  const bool v = top.size() + bottom.size() >= 2;
  if (!h && !v) return std::nullopt;
  // The centre goes in once though both axes pass through it: two chips to the right and two above
  // make 5.
  std::vector<eng::Ref<Chip>> chips{self};
  if (h) {
    chips.insert(chips.end(), right.begin(), right.end());
    chips.insert(chips.end(), left.begin(), left.end());
  }
  if (v) {
    chips.insert(chips.end(), top.begin(), top.end());
    chips.insert(chips.end(), bottom.begin(), bottom.end());
  }
  Solution s = Finish(*this, *self, std::move(chips));
  s.h = h;
  s.v = v;
  return s;
}

std::optional<Solution> SlotForChip::MatchSquareAnaliz() {
  Chip* self = chip.get();
  if (!SessionAssistant::main || !SessionAssistant::main->squareCombination) return std::nullopt;
  if (!Analysable(self) || !slot) return std::nullopt;
  if (self->id == kAnyColour)
    return BestOverColours(*self, [this](std::optional<Solution>& best) { Keep(best, MatchSquareAnaliz()); });
  // Squares follow the cell's links, so walls cut them.
  std::vector<eng::Ref<Chip>> found;
  for (Side s : Utils::straightSides) {
    std::array<Chip*, 3> corner{};
    bool whole = true;
    for (int step = 0; step < 3 && whole; ++step) {
      // A straight side and its next two rotations name the other three cells of one square that
      // has this cell as a corner.
      const Slot* cell = (*slot)[Utils::RotateSide(s, step)];
      Chip* c = cell ? cell->GetChip() : nullptr;
      whole = c && Joins(*c, self->id);
      corner[static_cast<size_t>(step)] = c;
    }
    if (!whole) continue;
    // Neighbouring squares share a cell, which must be listed once: one whole square gives 3 chips
    // and two adjacent ones give 5, before the centre is added.
    for (Chip* c : corner)
      if (std::find(found.begin(), found.end(), c) == found.end()) found.emplace_back(c);
  }
  // One whole square already brings three chips, so this turns away only a cell that has none.
  if (found.size() <= 2) return std::nullopt;
  std::vector<eng::Ref<Chip>> chips{self};
  chips.insert(chips.end(), found.begin(), found.end());
  Solution sol = Finish(*this, *self, std::move(chips));
  sol.q = true;
  return sol;
}

}  // namespace game
