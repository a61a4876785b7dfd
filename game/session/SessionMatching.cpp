// The session's match search and resolution, scoring, mixes and its small counters.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/battle/BattleAssistant.h"
#include "game/battle/BattleUnit.h"
#include "game/battle/PowerBall.h"
#include "game/battle/UnitManager.h"
#include "game/board/BlockInterface.h"
#include "game/board/Jelly.h"
#include "game/board/Chip.h"
#include "game/board/ContentAssistant.h"
#include "game/board/FieldAssistant.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/board/StoneChip.h"
#include "game/board/Utils.h"
#include "game/rules/GameSystem.h"
#include "game/rules/GameUtil.h"
#include "game/session/PowerUpTables.h"
#include "game/session/SessionAssistant.h"
#include "game/session/ScoreWidgets.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// Hits the blockers next to a cleared cell, and the stones there.
void BlockCrushAround(int x, int y) {
  Slot* cell = Slot::GetSlot(x, y);
  if (!cell) return;
  // Only straight neighbours are hit; a diagonal blocker stays. The stone test stands apart from
  // the block test, so one neighbour can take both hits.
  for (Side s : Utils::straightSides) {
    Slot* near = Slot::GetSlot(x + Utils::SideOffsetX(s), y + Utils::SideOffsetY(s));
    if (!near) continue;
    if (BlockInterface* b = near->block.get(); b && b->CanBeCrushedByNearSlot()) b->BlockCrush(false);
    if (Chip* c = near->GetChip(); c && c->GetComponent<StoneChip>()) c->DestroyChip();
  }
}

// A square row looks at nothing but s.q. Elsewhere a set flag is a demand: a horizontal row with
// minCount 4 takes a horizontal run of 4 or 5, and a row with both flags needs both directions.
bool RowFits(const Combinations& row, const Solution& s) {
  if (row.square) return s.q;
  return (!row.horizontal || s.h) && (!row.vertical || s.v) && s.count >= row.minCount;
}

}  // namespace

const Mix* Mix::FindMix(const std::string& a, const std::string& b) {
  if (!SessionAssistant::main) return nullptr;
  for (const Mix& m : SessionAssistant::main->mixes)
    if (m.Compare(a, b)) return &m;
  return nullptr;
}

const PowerUps* SessionAssistant::PowerUpByEditorId(int code) const {
  for (const PowerUps& p : powerups)
    if (p.levelEditorID == code) return &p;
  return nullptr;
}

// Copies the shared tables, so sorting touches just the session's own lists; without tables the
// lists keep what they had.
void SessionAssistant::AwakeMatching() {
  if (const PowerUpTables* t = GamePowerUpTables()) {
    combinations = t->combinations;
    powerups = t->powerups;
    mixes = t->mixes;
  }
  SortCombinations();
}

void SessionAssistant::SortCombinations() {
  // Stable, so rows of equal priority keep the order of the data; ResolveSolution tries the lowest
  // number first.
  std::stable_sort(combinations.begin(), combinations.end(),
                   [](const Combinations& a, const Combinations& b) { return a.priority < b.priority; });
}

// A product of 12.5 rounds to 12 and gives 9 points; a product of 2 would give -1 and is raised to
// 1.
int SessionAssistant::ScorePoints(float s) {
  // Halves go to the even number.
  return std::max(1, static_cast<int>(std::nearbyint(scoreC * s)) - 3);
}

void SessionAssistant::SetScore(float s, Chip& chip) {
  const int points = ScorePoints(s);
  if (Chip::IsCrrectColorId(chip.id)) {
    const BattleUnit* hero = UnitManager::ins ? UnitManager::ins->GetHero(GameUtil::JelliIdToHeroId(chip.id)) : nullptr;
    // A board without a party (tools, board tests) counts each piece once toward the goal.
    const int attack = hero ? hero->atk : 1;
    int& goal = countOfEachTargetCount[static_cast<size_t>(chip.id)];
    // The goal counts down by the hero's attack and stops at zero: 30 with attack 12 goes 18, 6,
    // 0.
    goal = std::max(0, goal - attack);
    // The multiplier is for show: with 5 points and attack 12 the bubble reads 60, yet scoreA
    // grows by 5.
    ScoreBubble::Bubbling(bonusRoutine == RoutineState::Null ? points * attack : points, chip.transform(), chip.id);
    // The bank ignores the points of a dead hero, so the ball flies all the same.
    if (UiPowerBall::ins) UiPowerBall::ins->CreateA(chip.transform().position(), chip, points);
  } else {
    ScoreBubble::Bubbling(points, chip.transform());
  }
  // Points from stones count twice, as score and as coins that GrantWin adds to the user's gold.
  if (chip.GetComponent<StoneChip>()) coinFromMonster += points;
  scoreA += points;
}

void SessionAssistant::AddToSkillReadyByChipA(Chip& chip) {
  if (chip.heroIdx == -1) return;
  if (BattleAssistant::main) BattleAssistant::main->AddToSkillReady(chip.heroIdx);
  chip.heroIdx = -1;
}

std::vector<Solution> SessionAssistant::FindSolutions() const {
  std::vector<Solution> found;
  // Cells in the board builder's order: x outer, y inner.
  std::vector<Slot*> cells;
  cells.reserve(Slot::all.size());
  for (const auto& [key, ref] : Slot::all)
    if (Slot* s = ref.get()) cells.push_back(s);
  // The order matters later: solutions of equal potential are taken in the order found, so sorting
  // makes the outcome independent of how Slot::all is stored.
  std::sort(cells.begin(), cells.end(), [](const Slot* a, const Slot* b) {
    return a->x != b->x ? a->x < b->x : a->y < b->y;
  });
  for (Slot* s : cells) {
    SlotForChip* holder = s->slotForChip.get();
    if (!holder) continue;
    if (auto line = holder->MatchAnaliz()) found.push_back(std::move(*line));
    if (auto square = holder->MatchSquareAnaliz()) found.push_back(std::move(*square));
  }
  return found;
}

// Returns indices, best first, and leaves the list itself alone: potentials 3, 7, 7 give 1, 2, 0.
std::vector<size_t> SessionAssistant::SolutionOrder(const std::vector<Solution>& solutions) {
  std::vector<size_t> order(solutions.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return solutions[a].potential > solutions[b].potential; });
  return order;
}

// Weight per chip, 2^(count - 3) / count: 3 chips get 1/3 each, 4 get 0.5, 5 get 0.8, so the whole
// match weighs 1, 2, 4.
float SessionAssistant::MatchWeight(int count) {
  return std::ldexp(1.0f, count - 3) / static_cast<float>(count);
}

// Id 10 goes with a solution of any colour. The parentSlot test also guards ResolveSolution, which
// follows that pointer right after.
bool SessionAssistant::Clears(const Solution& s, const Chip& c) {
  return (c.id == s.id || c.id == 10) && c.parentSlot && c.IsMatcheble();
}

// Greedy choice: solutions are tried from the highest potential down, and one that shares a cell
// with an accepted solution is dropped whole.
std::vector<size_t> SessionAssistant::PickSolutions(const std::vector<Solution>& solutions) {
  const std::vector<size_t> order = SolutionOrder(solutions);
  const Field* field = FieldAssistant::main && FieldAssistant::main->field ? FieldAssistant::main->field.get() : nullptr;
  if (!field) return {};
  FieldGrid<bool> free(field->width, field->height);
  for (int x = 0; x < field->width; ++x)
    for (int y = 0; y < field->height; ++y) {
      const Slot* s = Slot::GetSlot(x, y);
      free(x, y) = s && s->GetChip();
    }
  std::vector<size_t> accepted;
  for (size_t i : order) {
    const Solution& sol = solutions[i];
    auto cellOf = [](const eng::Ref<Chip>& c) -> const Slot* {
      return c && c->parentSlot && c->parentSlot->slot ? c->parentSlot->slot.get() : nullptr;
    };
    bool fits = true;
    for (const auto& c : sol.chips) {
      const Slot* cell = cellOf(c);
      fits = cell && free.Inside(cell->x, cell->y) && free(cell->x, cell->y);
      if (!fits) break;
    }
    if (!fits) continue;
    // Cells are claimed only after the full solution has passed, so a rejected one blocks nothing;
    // cellOf cannot be null here.
    for (const auto& c : sol.chips) free(cellOf(c)->x, cellOf(c)->y) = false;
    accepted.push_back(i);
  }
  return accepted;
}

void SessionAssistant::MatchSolutions(std::vector<Solution> solutions) {
  if (!isPlaying) return;
  // The choice is complete before the first solution is resolved, since resolving destroys chips
  // and would change what the later ones are measured against.
  for (size_t i : PickSolutions(solutions)) ResolveSolution(solutions[i]);
}

void SessionAssistant::ResolveSolution(Solution& sol) {
  ++eventCount;
  const float weight = MatchWeight(sol.count);
  for (const auto& ref : sol.chips) {
    Chip* c = ref.get();
    if (!c || !Clears(sol, *c)) continue;
    // Taken before DestroyChip, as the jelly in the cell is crushed after it.
    Slot* cell = c->parentSlot->slot.get();
    SetScore(weight, *c);
    if (cell && !cell->block) BlockCrushAround(cell->x, cell->y);
    c->DestroyChip();
    if (cell && cell->jelly) cell->jelly->JellyCrush();
  }
  // The highest movementID comes first, so a power-up appears at the plain chip that moved last.
  std::vector<eng::Ref<Chip>> byMove;
  for (const auto& ref : sol.chips)
    if (ref) byMove.push_back(ref);
  std::stable_sort(byMove.begin(), byMove.end(),
                   [](const eng::Ref<Chip>& a, const eng::Ref<Chip>& b) { return a->movementID > b->movementID; });
  // The first row that really yields a power-up ends the walk; a row that fits but cannot be built
  // passes the turn to the next.
  for (const Combinations& row : combinations) {
    if (!RowFits(row, sol)) continue;
    auto plain = std::find_if(byMove.begin(), byMove.end(),
                              [](const eng::Ref<Chip>& c) { return c && c->chipType == "SimpleChip"; });
    if (plain == byMove.end()) continue;
    Slot* cell = (*plain)->parentSlot && (*plain)->parentSlot->slot ? (*plain)->parentSlot->slot.get() : nullptr;
    if (!cell) continue;
    if (MakePowerUp(row.powerup, *cell, sol.id)) return;
  }
}

bool SessionAssistant::MakePowerUp(const std::string& name, Slot& cell, int id) {
  FieldAssistant* fields = FieldAssistant::main.get();
  if (!fields || !Chip::IsCrrectColorId(id)) return false;
  // The set holds names without colours, so a missing template is logged once per name.
  if (!FieldAssistant::CanMakePowerup(name, id, false)) {
    // Not built yet: the row stays in the data and the walk goes on to the next one.
    if (unbuiltPowerUps_.insert(name).second)
      eng::LogInfo("SessionAssistant: power-up \"{}\" has no template in colour {} yet; its combinations are skipped",
                   name, id);
    return false;
  }
  return fields->GetNewBombA(cell.x, cell.y, name, cell.transform().position(), id, false) != nullptr;
}

void SessionAssistant::MixChips(Chip& a, Chip& b) {
  const Mix* mix = Mix::FindMix(a.chipType, b.chipType);
  if (!mix) return;
  // The chip whose type is the pair's first acts; if both are of that type, b does.
  Chip* acting = b.chipType == mix->pair.a ? &b : a.chipType == mix->pair.a ? &a : nullptr;
  if (!acting) return;
  Chip* partner = acting == &b ? &a : &b;
  // When a acts it is put into b's slot, so the mix goes off at b's cell whichever chip acts.
  if (acting != &b && b.parentSlot) b.parentSlot->SetChipA(*acting);
  partner->HideChip(false);
  // The mix is an event of its own: a power-up the last match made may go off in it.
  EventCounter();
  world().SendMessage(acting->gameObject(), mix->function, eng::Ref<Chip>(partner));
}

eng::Routine SessionAssistant::FindingSolutionsRoutine() {
  int remembered = 0;
  auto canMatch = [this] { return animate == 0 && gravity == 0 && !GameSystem::ladyBirdTime; };
  while (true) {
    while (!isPlaying || solutionLock) co_await eng::NextFrame{};
    co_await Utils::WaitFor([this, &remembered] { return lastMovementId > remembered; }, 0.2f);
    // Remembered before the search, so a move made while matches are resolved starts another
    // round.
    remembered = lastMovementId;
    std::vector<Solution> found = FindSolutions();
    if (!found.empty()) {
      MatchSolutions(std::move(found));
      continue;
    }
    // Nothing matched: animation, gravity and the ladybird must be at rest for a moment before the
    // next movement is awaited.
    co_await Utils::WaitFor(canMatch, 0.1f);
  }
}

}  // namespace game
