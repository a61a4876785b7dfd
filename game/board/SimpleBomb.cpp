/*
 * Blasts the cells round a bomb, or a wider diamond when two bombs are mixed. Each way is a
 * routine that holds the matching state while the blast runs and lets it go before waiting for the
 * animation to end. The plain blast takes the bomb off its cell first and destroys the object
 * last, while the mix keeps its chip in place until HideChip at the end. GetDangeredChips
 * foretells the plain blast, following chains through other pieces.
 */
#include "game/board/SimpleBomb.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/audio/AudioAssistant.h"
#include "game/board/AnimationAssistant.h"
#include "game/board/Chip.h"
#include "game/board/ContentAssistant.h"
#include "game/board/FieldAssistant.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/board/Utils.h"
#include "game/session/SessionAssistant.h"

#include <cstdlib>

namespace game {

void SimpleBomb::Awake() {
  BindBomb("SimpleBomb", "CreateBomb");
  RegisterMessageOf<eng::Ref<Chip>>("SimpleMix", [this](eng::Ref<Chip> c) { SimpleMix(c); });
}

void SimpleBomb::DestroyChipFunction() { StartRoutine(DestroyChipRoutine(), "SimpleBomb.Destroy"); }

void SimpleBomb::SimpleMix(eng::Ref<Chip> /*secondary*/) { StartRoutine(SimpleMixRoutine(), "SimpleBomb.Mix"); }

eng::Routine SimpleBomb::DestroyChipRoutine() {
  if (StopAtBirth()) co_return;
  // Gives the matching state back even if the routine is stopped during one of its waits.
  eng::ScopeExit release([this] { SetMatching(false); });
  SetMatching(true);
  co_await eng::WaitSeconds{0.1f};
  if (anim) anim->Play("SimpleBump");
  AudioAssistant::Shot("BombCrush");
  // Read before ParentRemove takes the chip off its cell, because the blast below still needs the
  // position.
  const std::optional<int2> cell = Where();
  const int sx = cell ? cell->x : -1, sy = cell ? cell->y : -1;
  chip->ParentRemove();
  co_await eng::WaitSeconds{0.05f};
  // A bomb that had already lost its cell has nothing to blast.
  if (cell) {
    if (FieldAssistant::main) FieldAssistant::main->JellyCrush(sx, sy);
    for (Side s : Utils::allSides) NeighborMustDie(sx + Utils::SideOffsetX(s), sy + Utils::SideOffsetY(s));
    if (AnimationAssistant::main) AnimationAssistant::main->Explode(transform().position(), 5, 10);
  }
  co_await eng::WaitSeconds{0.1f};
  SetMatching(false);
  co_await WhileAnimating();
  world().Destroy(&gameObject());
}

void SimpleBomb::NeighborMustDie(int x, int y) {
  Slot* s = Slot::GetSlot(x, y);
  // Positions off the board or without a cell are skipped, so a bomb at an edge needs no check of
  // its own.
  if (!s) return;
  if (Chip* c = s->GetChip()) ScoreAndDestroy(*c);
  if (FieldAssistant* f = FieldAssistant::main.get()) {
    f->BlockCrush(x, y, false, false);
    f->JellyCrush(x, y);
  }
}

void SimpleBomb::Crush(int x, int y) {
  if (FieldAssistant* f = FieldAssistant::main.get()) {
    f->BlockCrush(x, y, false, true);
    f->JellyCrush(x, y);
  }
  if (Slot* s = Slot::GetSlot(x, y))
    if (Chip* c = s->GetChip()) ScoreAndDestroy(*c);
}

eng::Routine SimpleBomb::SimpleMixRoutine() {
  eng::ScopeExit release([this] { SetMatching(false); });
  SetMatching(true);
  // Set before the blast, because the diamond includes the bomb's own cell and the routine still
  // uses the chip after it.
  chip->destroyable = false;
  CountEvent();
  PlayEffect("SimpleMixEffect");
  AudioAssistant::Shot("BombCrush");
  CountEvent();
  chip->Minimize();
  const std::optional<int2> cell = Where();
  const int sx = cell ? cell->x : -1, sy = cell ? cell->y : -1;
  CountEvent();
  if (cell) {
    // A diamond of radius 3; the bomb's own piece is scored but cannot be destroyed.
    const int w = FieldAssistant::width(), h = FieldAssistant::height();
    // Distance is counted in straight steps: from (4, 4), cell (6, 5) is 3 away and is hit, while
    // (6, 6) is 4 away and is not. A full diamond has 25 cells; walking only the board's own cells
    // cuts it off at the edges.
    for (int i = 0; i < w; ++i)
      for (int j = 0; j < h; ++j)
        if (std::abs(sx - i) + std::abs(sy - j) <= 3) Crush(i, j);
  }
  if (AnimationAssistant::main) AnimationAssistant::main->Explode(transform().position(), 5, 30);
  co_await eng::WaitSeconds{0.6f};
  SetMatching(false);
  co_await WhileAnimating();
  // The bomb's own cell gets a second, unforced hit on its blocker once the animation is over.
  if (cell && FieldAssistant::main) FieldAssistant::main->BlockCrush(sx, sy, false, false);
  chip->HideChip(false);
}

void SimpleBomb::GetDangeredChips(std::vector<eng::Ref<Chip>>& stack) {
  if (Contains(stack, *chip)) return;
  // Added before the neighbours are asked, so two bombs side by side find each other listed and
  // the recursion ends.
  stack.emplace_back(chip.get());
  SlotForChip* holder = chip->parentSlot.get();
  if (!holder) return;
  for (Side s : Utils::allSides)
    if (Slot* n = (*holder)[s])
      if (Chip* c = n->GetChip()) c->GetDangeredChips(stack);
}

}  // namespace game
