// Moves, hints, the dead-board check, the shuffle and the battle overlay of the session.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "game/audio/AudioAssistant.h"
#include "game/board/AnimationAssistant.h"
#include "game/board/Chip.h"
#include "game/board/FieldAssistant.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/session/LevelProfile.h"
#include "game/session/SessionAssistant.h"
#include "game/ui/UiBase.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace game {
namespace {

constexpr float kShrinkScale = 0.6f;
// A piece with id 10 joins a run or square of whatever colour it stands beside.
constexpr int kAnyColour = 10;
// Marks empty cells and positions off the board. It is negative so that mayMatch can refuse it
// with one test, and no real colour compares equal to it.
constexpr int kNoPiece = -100;

// The better of a cell's line and square match (the line on a tie); empty when neither.
Solution BestMatchOf(SlotForChip* holder, bool& found) {
  found = false;
  Solution best;
  if (!holder) return best;
  if (auto line = holder->MatchAnaliz()) {
    best = *line;
    found = true;
  }
  if (auto square = holder->MatchSquareAnaliz()) {
    if (!found || square->potential > best.potential) best = *square;
    found = true;
  }
  return best;
}

// A namespace-level string rather than a literal, because KindIn returns a reference and needs an
// object that outlives the call.
const std::string kPlainKind = "SimpleChip";

// The kind of a cell's piece; an empty cell counts as a plain chip.
const std::string& KindIn(const Slot* s) {
  const Chip* c = s ? s->GetChip() : nullptr;
  return c ? c->chipType : kPlainKind;
}

// A swing between -3 and +3 degrees. It runs on unscaled time, so it keeps moving whatever the
// game's time scale is.
float Wobble(double unscaledTime) { return 3.0f * static_cast<float>(std::sin(40.0 * unscaledTime)); }

}  // namespace

// Moves, hints and shuffle

void SessionAssistant::AnalizSwap(const Move& move) {
  ExchangeForTrial(Slot::GetSlot(move.fromX, move.fromY), Slot::GetSlot(move.toX, move.toY));
}

// The exchange is its own inverse: a second call with the same two slots restores the links and
// the grid. A trial must therefore be closed by a matching call, as tryMove does. If a slot, a
// holder or a piece is missing, nothing changes, and the closing call then does nothing either.
void SessionAssistant::ExchangeForTrial(Slot* a, Slot* b) {
  if (!a || !b || !a->slotForChip || !b->slotForChip) return;
  SlotForChip& ha = *a->slotForChip;
  SlotForChip& hb = *b->slotForChip;
  if (!ha.chip || !hb.chip) return;
  // Only the holders' links and the grid change: the pieces stay where they are drawn, so
  // trying every pair costs no transform work.
  std::swap(ha.chip, hb.chip);
  // The links have already crossed over here, so each holder corrects the back-pointer of the
  // piece it has just received.
  ha.chip->parentSlot = &ha;
  hb.chip->parentSlot = &hb;
  if (FieldAssistant::main && FieldAssistant::main->field) {
    Field& f = *FieldAssistant::main->field;
    // Both positions are tested before either grid is touched, so chips and powerUps are exchanged
    // together or not at all.
    if (f.chips.Inside(a->x, a->y) && f.chips.Inside(b->x, b->y)) {
      std::swap(f.chips(a->x, a->y), f.chips(b->x, b->y));
      std::swap(f.powerUps(a->x, a->y), f.powerUps(b->x, b->y));
    }
  }
}

// Tries each pair of neighbouring cells once and keeps the swaps that give a match or a mix. A
// cheap test on a copied colour table comes first, and only the pairs that pass it go through the
// real exchange and analysis. The board is as it was before when this returns, so callers may run
// it whenever they need a fresh answer.
std::vector<Move> SessionAssistant::FindMoves() {
  std::vector<Move> moves;
  if (!FieldAssistant::main || !FieldAssistant::main->gameObject().activeInHierarchy() || !LevelProfile::main ||
      !FieldAssistant::main->field)
    return moves;
  const Field& f = *FieldAssistant::main->field;
  // The smaller of the two sizes bounds every index below, so neither the profile nor the field
  // can push a read outside the field's grids.
  const int w = std::min(LevelProfile::main->width, f.width);
  const int h = std::min(LevelProfile::main->height, f.height);
  // Cells are stored row by row: on a board 9 wide, (2, 1) is at 2 + 9 * 1 = 11.
  const auto at = [w](int x, int y) { return static_cast<size_t>(x + w * y); };

  // The cells and their pieces' colour ids by position, read once.
  std::vector<Slot*> cells(static_cast<size_t>(w * h), nullptr);
  std::vector<int> ids(cells.size(), kNoPiece);
  for (const auto& [key, slot] : Slot::all) {
    if (!slot || slot->x < 0 || slot->y < 0 || slot->x >= w || slot->y >= h) continue;
    cells[at(slot->x, slot->y)] = slot.get();
    if (const Chip* c = slot->GetChip()) ids[at(slot->x, slot->y)] = c->id;
  }
  // Off-board positions answer like empty cells, so the run and square tests need no border checks
  // of their own.
  const auto idAt = [&](int x, int y) { return x < 0 || y < 0 || x >= w || y >= h ? kNoPiece : ids[at(x, y)]; };
  const auto joins = [&](int x, int y, int id) {
    int n = idAt(x, y);
    return n == id || n == kAnyColour;
  };
  // Whether the piece now at (x, y) could be in a line or a square at all, by colour alone.
  // The analysis asks more (matchable pieces), so a no here is a no there too, and most
  // trial swaps skip it.
  const auto mayMatch = [&](int x, int y) {
    const int id = idAt(x, y);
    if (id == kAnyColour) return true;
    if (id < 0) return false;
    // Counts joining neighbours in one direction and stops at two, which already completes a line
    // of three. One neighbour on each side gives 1 + 1 = 2 and passes as well.
    const auto run = [&](int dx, int dy) {
      int n = 0;
      while (n < 2 && joins(x + dx * (n + 1), y + dy * (n + 1), id)) ++n;
      return n;
    };
    if (run(1, 0) + run(-1, 0) >= 2 || run(0, 1) + run(0, -1) >= 2) return true;
    if (!squareCombination) return false;
    // The piece can be any corner of a 2x2 square, so the four diagonal directions are each tried
    // with the two cells beside them.
    for (int sx : {1, -1})
      for (int sy : {1, -1})
        if (joins(x + sx, y, id) && joins(x, y + sy, id) && joins(x + sx, y + sy, id)) return true;
    return false;
  };
  const bool plainPairMixes = Mix::ContainsThisMix(kPlainKind, kPlainKind);

  const auto tryMove = [&](int x1, int y1, int x2, int y2, const FieldGrid<bool>& walls) {
    Slot* s1 = cells[at(x1, y1)];
    Slot* s2 = cells[at(x2, y2)];
    // The wall is read at the first cell only: wallsV(x, y) stands between x and x + 1, and
    // wallsH(x, y) between y and y + 1. A block on either cell rules the pair out.
    if (!s1 || !s2 || walls(x1, y1) || f.blocks(x1, y1) > 0 || f.blocks(x2, y2) > 0) return;
    // Equal grid values mean that the exchange would leave the colours as they are.
    if (f.chips(x1, y1) == f.chips(x2, y2)) return;
    Move m;
    m.fromX = x1;
    m.fromY = y1;
    m.toX = x2;
    m.toY = y2;
    int& id1 = ids[at(x1, y1)];
    int& id2 = ids[at(x2, y2)];
    // Only two pieces are exchanged; a piece beside an empty cell is weighed where it stands.
    const bool exchanged = id1 != kNoPiece && id2 != kNoPiece;
    // The table must show the board after the swap while mayMatch reads it. It is put back right
    // after, since later pairs read the same table.
    if (exchanged) std::swap(id1, id2);
    const bool may1 = mayMatch(x1, y1), may2 = mayMatch(x2, y2);
    if (exchanged) std::swap(id1, id2);
    const std::string& kind1 = KindIn(exchanged ? s2 : s1);
    const std::string& kind2 = KindIn(exchanged ? s1 : s2);
    // Potentials add up, but only the stronger match is kept as the solution, the first cell's on
    // a tie. With potentials 3 and 4, potencial becomes 7 and the second match is stored.
    if (may1 || may2) {
      ExchangeForTrial(s1, s2);
      bool found1 = false, found2 = false;
      Solution sol1 = may1 ? BestMatchOf(s1->slotForChip.get(), found1) : Solution{};
      Solution sol2 = may2 ? BestMatchOf(s2->slotForChip.get(), found2) : Solution{};
      if (found1) m.potencial += sol1.potential;
      if (found2) m.potencial += sol2.potential;
      if (found1 && (!found2 || sol1.potential >= sol2.potential))
        m.solution = std::move(sol1);
      else if (found2)
        m.solution = std::move(sol2);
      ExchangeForTrial(s1, s2);
    }
    const bool plain1 = kind1 == kPlainKind, plain2 = kind2 == kPlainKind;
    // Two plain pieces use the answer looked up once before the loops, which saves a search of the
    // mixes for each such pair. A mix adds 100 on top of the matches, so the 7 above would become
    // 107.
    if (plain1 && plain2 ? plainPairMixes : Mix::ContainsThisMix(kind1, kind2)) m.potencial += 100;
    // Two special pieces stay a legal move even with no match and no mix. An empty cell counts as
    // plain, so it never qualifies this way.
    if (m.potencial > 0 || (!plain1 && !plain2)) moves.push_back(std::move(m));
  };
  // Only the neighbours at x + 1 and y + 1 are tried, so no pair is weighed twice.
  for (int x = 0; x + 1 < w; ++x)
    for (int y = 0; y < h; ++y) tryMove(x, y, x + 1, y, f.wallsV);
  for (int x = 0; x < w; ++x)
    for (int y = 0; y + 1 < h; ++y) tryMove(x, y, x, y + 1, f.wallsH);
  return moves;
}

void SessionAssistant::ShowHint() {
  if (!isPlaying) return;
  std::vector<Move> moves = FindMoves();
  if (moves.empty()) return;
  const Move& m = moves[static_cast<size_t>(BoardRandom().Range(0, static_cast<int>(moves.size())))];
  for (const eng::Ref<Chip>& c : m.solution.chips)
    if (c) c->Flashing(eventCount);
}

// Walks the cells and swaps each piece with one from an earlier cell. Pairs with an empty cell or
// a SugarChip are passed over, so those pieces keep their place. The raised eventCount makes
// ShuffleRoutine check the board again afterwards.
void SessionAssistant::RawShuffle(const std::vector<eng::Ref<Slot>>& slots) {
  ++eventCount;
  AnimationAssistant* anim = AnimationAssistant::main.get();
  if (!anim) return;
  for (size_t i = 0; i < slots.size(); ++i) {
    // The first two cells take index 0 directly, because the upper bound i - 1 would be -1 and 0
    // for them.
    size_t j = i < 2 ? 0 : static_cast<size_t>(BoardRandom().Range(0, static_cast<int>(i) - 1));
    Chip* a = slots[i] ? slots[i]->GetChip() : nullptr;
    Chip* b = slots[j] ? slots[j]->GetChip() : nullptr;
    if (!a || !b || a->chipType == "SugarChip" || b->chipType == "SugarChip") continue;
    anim->ShuffleSwapNow(a, b);
  }
}

// Auto play is not built yet; its switch will answer here.
bool SessionAssistant::AutoPlayOn() const { return false; }

eng::Routine SessionAssistant::ShowingHintRoutine() {
  int lastHinted = 0;
  co_await eng::WaitSeconds{1};
  auto quiet = [this]() { return CanIWaitWithBattle(); };
  while (!(bonusRoutine == RoutineState::Stop && reachedTheTarget)) {
    if (!isPlaying || hintLock) {
      // Yielding a frame is essential here: without it the loop would spin and never hand control
      // back.
      co_await eng::NextFrame{};
      continue;
    }
    if (AutoPlayOn()) {
      co_await eng::WaitSeconds{1};
      continue;
    }
    co_await eng::WaitHeldFor(quiet, hintDelay);
    // One hint per event: after a hint, nothing flashes until eventCount has moved on.
    if (!AutoPlayOn() && eventCount > lastHinted) {
      lastHinted = eventCount;
      ShowHint();
    }
  }
}

eng::Routine SessionAssistant::ShuffleRoutine() {
  int lastChecked = 0;
  auto quiet = [this]() { return CanIWait(); };
  while (true) {
    if (suffleCheckLock) {
      co_await eng::NextFrame{};
      continue;
    }
    co_await eng::WaitHeldFor(quiet, 1);
    if (eventCount > lastChecked && !AnyChipDestroying()) {
      // Recorded before the shuffle, not after it: RawShuffle raises eventCount, and that rise
      // must still count as unseen so that the new board is checked too.
      lastChecked = eventCount;
      co_await ShuffleA(false);
    }
  }
}

// Rebuilds a board that has no moves, or any board when f is true. It waits for the battle, closes
// play, shrinks the board, mixes until there is a move and no ready match, then grows the board
// back and reopens play.
eng::Routine SessionAssistant::ShuffleA(bool f) {
  std::vector<Move> moves = FindMoves();
  if ((!f && !moves.empty()) || !isPlaying) co_return;
  // Wait for the battle's release while still playing: the battle only acts on a board
  // that plays, so closing the gates first would leave both waiting on each other.
  auto released = [this]() { return !isPlaying || (CanIWait() && !IsPuzzleHoldeByBattle()); };
  while (!released()) co_await eng::WaitSeconds{0.1f};
  if (!isPlaying) co_return;
  // The board may have changed during the wait, so the first search no longer counts.
  moves = FindMoves();
  if (!f && !moves.empty()) co_return;
  isPlaying = false;
  suffleActive = true;
  std::vector<eng::Ref<Slot>> cells;
  cells.reserve(Slot::all.size());
  for (const auto& [key, slot] : Slot::all) cells.push_back(slot);
  eng::Ref<eng::Transform> root = Slot::folder;
  const eng::Vector3 scale = root ? root->localScale() : eng::Vector3{1, 1, 1};
  // A shuffle stopped half-way (the level ends) leaves no shrunken board and no flag behind.
  eng::ScopeExit unwind([this, root, scale]() {
    suffleActive = false;
    if (!root) return;
    root->SetLocalScale(scale);
    root->SetLocalEulerAngles({});
  });
  const eng::FrameTime& time = co_await eng::RoutineClock{};
  auto pose = [&](float s, float angle) {
    if (!root) return;
    root->SetLocalScale(scale * s);
    root->SetLocalEulerAngles({0, 0, angle});
  };

  for (float t = 0;;) {
    // Progress runs at three per second, so the shrink takes about a third of a second. The clamp
    // makes the last pose land exactly on t = 1 before the loop ends.
    t = std::min(1.0f, t + 3 * time.unscaledDeltaTime);
    float e = eng::Evaluate(eng::Ease::InOutQuad, t);
    pose(eng::math::Lerp(1, kShrinkScale, e), eng::math::Lerp(0, Wobble(time.unscaledTime), e));
    if (t >= 1) break;
    co_await eng::NextFrame{};
  }

  // A forced shuffle and a dead board both mix the pieces once before the result is judged.
  if (f || moves.empty()) {
    f = false;
    RawShuffle(cells);
  }
  moves = FindMoves();
  std::vector<Solution> ready = FindSolutions();
  // A good board has no ready match and at least one move. With no ready match but no move either,
  // everything is mixed again; otherwise only the ready matches are broken up.
  for (int pass = 0; !(ready.empty() && !moves.empty()); ++pass) {
    // With shufflePasses at 2, passes 0, 1 and 2 do their work and the next one gives up. This
    // return leaves the guard armed, so the board's pose is restored, while isPlaying stays false.
    if (pass > shufflePasses) {
      suffleActive = false;
      ShowLosePopup();
      co_return;
    }
    if (ready.empty()) {
      RawShuffle(cells);
    } else if (cells.size() > 1 && AnimationAssistant::main) {
      for (const Solution& s : ready) {
        const eng::Ref<Slot>& cell = cells[static_cast<size_t>(BoardRandom().Range(0, int(cells.size()) - 1))];
        Chip* c = cell ? cell->GetChip() : nullptr;
        // A piece of the match's own colour would not break it, so this match waits for the next
        // pass.
        if (!c || c->chipType == "SugarChip" || c->id == s.id || s.chips.size() < 2) continue;
        Chip* other = s.chips[static_cast<size_t>(BoardRandom().Range(0, int(s.chips.size()) - 1))].get();
        AnimationAssistant::main->ShuffleSwapNow(c, other);
      }
    }
    moves = FindMoves();
    ready = FindSolutions();
    if (root) root->SetLocalEulerAngles({0, 0, Wobble(time.unscaledTime)});
    co_await eng::NextFrame{};
  }

  AudioAssistant::Shot("Shuffle");
  for (float t = 0;;) {
    t = std::min(1.0f, t + 3 * time.unscaledDeltaTime);
    float e = eng::Evaluate(eng::Ease::InOutQuad, t);
    pose(eng::math::Lerp(kShrinkScale, 1, e), eng::math::Lerp(Wobble(time.unscaledTime), 0, e));
    if (t >= 1) break;
    co_await eng::NextFrame{};
  }
  // The normal end restores the pose itself, and it is the only path that sets isPlaying back to
  // true.
  unwind.Dismiss();
  if (root) {
    root->SetLocalScale(scale);
    root->SetLocalEulerAngles({});
  }
  suffleActive = false;
  isPlaying = true;
}

void SessionAssistant::StartShuffleFake() { StartRoutine(ShuffleFakeIn(), "SessionAssistant.ShuffleFakeIn"); }

void SessionAssistant::StopShuffleFake() { StartRoutine(ShuffleFakeOut(), "SessionAssistant.ShuffleFakeOut"); }

eng::Routine SessionAssistant::ShuffleFakeIn() {
  // The flag goes up before the overlay is brought in, so the hold does not depend on an overlay
  // being there.
  fakeShuffleActive2 = true;
  if (battleOverlay) battleOverlay->BringIn();
  co_await eng::NextFrame{};
}

eng::Routine SessionAssistant::ShuffleFakeOut() {
  if (battleOverlay) battleOverlay->DissMiss();
  // The board stays held until the overlay has really gone.
  while (battleOverlay && battleOverlay->gameObject().activeInHierarchy()) co_await eng::NextFrame{};
  fakeShuffleActive2 = false;
}

}  // namespace game
