/*
 * Clears the pieces that share the bomb's colour, or, when mixed with another piece, plants
 * power-ups of the partner's kind across the board and sets them off. Chip's destroy message
 * starts the first routine and the ColorMix message the second. Both keep the matching flag raised
 * while they work. GetDangeredChips only collects the pieces that would be hit and destroys
 * nothing.
 */
#include "game/board/ColorBomb.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/audio/AudioAssistant.h"
#include "game/board/Chip.h"
#include "game/board/FieldAssistant.h"
#include "game/board/Lightning.h"
#include "game/board/SimpleChip.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/session/SessionAssistant.h"

#include <array>

namespace game {
namespace {

// The piece of cell (x, y) when it has colour `id`.
Chip* OfColour(int x, int y, int id) {
  Slot* s = Slot::GetSlot(x, y);
  Chip* c = s ? s->GetChip() : nullptr;
  // Null covers a missing cell, an empty one and another colour alike.
  return c && c->id == id ? c : nullptr;
}

}  // namespace

void ColorBomb::Awake() {
  BindBomb("ColorBomb", "CreateColorBomb");
  RegisterMessageOf<eng::Ref<Chip>>("ColorMix", [this](eng::Ref<Chip> c) { ColorMix(c); });
}

void ColorBomb::DestroyChipFunction() { StartRoutine(DestroyChipRoutine(), "ColorBomb.Destroy"); }

void ColorBomb::ColorMix(eng::Ref<Chip> secondary) {
  // The partner's kind is copied now, because the partner may be gone by the time the routine
  // needs it.
  StartRoutine(ColorMixRoutine(secondary, secondary ? secondary->chipType : std::string()), "ColorBomb.Mix");
}

void ColorBomb::ClearTarget(Chip& c) {
  // The cell is looked up before DestroyChip, which may lead to the piece leaving it.
  const Slot* cell = c.parentSlot ? c.parentSlot->slot.get() : nullptr;
  if (SessionAssistant::main) SessionAssistant::main->SetScore(0.3f, c);
  if (cell && FieldAssistant::main) {
    FieldAssistant::main->BlockCrush(cell->x, cell->y, true, false);
    FieldAssistant::main->JellyCrush(cell->x, cell->y);
  }
  c.DestroyChip();
}

eng::Routine ColorBomb::DestroyChipRoutine() {
  if (StopAtBirth()) co_return;
  // Lowers the flag when the routine ends early as well; after the normal SetMatching(false) it
  // changes nothing.
  eng::ScopeExit release([this] { SetMatching(false); });
  SetMatching(true);
  if (anim) anim->Play("ColorBump");
  AudioAssistant::Shot("ColorBombCrush");
  const int w = FieldAssistant::width(), h = FieldAssistant::height();
  const std::optional<int2> cell = Where();
  // Without a cell both are -1, which matches no cell, so nothing is skipped.
  const int sx = cell ? cell->x : -1, sy = cell ? cell->y : -1;
  if (cell && FieldAssistant::main) FieldAssistant::main->JellyCrush(sx, sy);
  const int id = chip->id;
  // The first pass only draws the bolts, one every 0.03 s, so ten targets take about 0.3 s.
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y)
      if (Chip* c = (x != sx || y != sy) ? OfColour(x, y, id) : nullptr) {
        Lightning::CreateLightning(3, &transform(), &c->transform(), color);
        co_await eng::WaitSeconds{0.03f};
      }
  co_await eng::WaitSeconds{0.1f};
  // The board is searched again instead of keeping a list, because pieces can vanish or move
  // during the pauses.
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y)
      if (Chip* c = (x != sx || y != sy) ? OfColour(x, y, id) : nullptr) {
        ClearTarget(*c);
        co_await eng::WaitSeconds{0.02f};
      }
  co_await eng::WaitSeconds{0.1f};
  // Lowered before the animation is waited for, so its tail does not hold the session's counter.
  SetMatching(false);
  co_await WhileAnimating();
  // The cell lets go of the bomb before the object is destroyed.
  chip->ParentRemove();
  world().Destroy(&gameObject());
}

eng::Routine ColorBomb::ColorMixRoutine(eng::Ref<Chip> secondary, std::string partnerKind) {
  eng::ScopeExit release([this] { SetMatching(false); });
  SetMatching(true);
  // DestroyChip now returns at once for this bomb, so a planted power-up that hits it cannot start
  // DestroyChipRoutine as well.
  chip->destroyable = false;
  std::array<std::vector<SimpleChip*>, 6> byColour;
  for (SimpleChip* plain : world().FindObjectsOfType<SimpleChip>()) {
    Chip* c = plain->chip.get();
    // Leaves out the partner, pieces already breaking or without a holder, and ids outside 0 to 5.
    if (!c || c->destroying() || !c->parentSlot || c == secondary.get() || !Chip::IsCrrectColorId(c->id)) continue;
    byColour[static_cast<size_t>(c->id)].push_back(plain);
  }
  // Holders are kept, not pieces, since the pieces are about to be replaced. One is drawn per
  // colour present: with colours 0, 2 and 5 on the board there are three targets.
  std::vector<eng::Ref<SlotForChip>> targets;
  for (const auto& group : byColour)
    if (!group.empty())
      targets.emplace_back(group[size_t(SessionAssistant::BoardRandom().Range(0, int(group.size())))]->chip->parentSlot);
  co_await eng::WaitSeconds{0.1f};

  AudioAssistant::Shot("ColorBombCrush");
  if (anim) anim->Play("ColorBump");
  const bool ultra = partnerKind == "UltraColorBomb";
  for (size_t i = 0; i < targets.size(); ++i) {
    SlotForChip* holder = targets[i].get();
    const Slot* cell = holder ? holder->slot.get() : nullptr;
    Chip* made = cell && FieldAssistant::main ? FieldAssistant::main->AddPowerup(cell->x, cell->y, partnerKind, -1, false)
                                              : nullptr;
    if (!made) continue;
    // Chip::Update skips the fall of such a piece, so it stays in its cell until it is set off
    // below. Ultra bombs are not set off here and stay free to fall.
    if (!ultra) made->can_move = false;
    holder->SetChipA(*made);
    // Lightning colours follow the list's order, not the planted pieces' colours.
    Lightning::CreateLightning(3, &transform(), &made->transform(), Chip::colors[i]);
    co_await eng::WaitSeconds{0.1f};
  }
  co_await eng::WaitSeconds{0.2f};
  CountEvent();
  if (!ultra)
    for (const auto& holder : targets) {
      // The holder is asked for its present piece, as an earlier blast may have removed the
      // planted one.
      if (Chip* c = holder ? holder->GetChip() : nullptr) c->DestroyChip();
      co_await eng::WaitSeconds{0.05f};
    }
  SetMatching(false);
  // Done while the bomb still has its holder; after ParentRemove the cell could not be found.
  if (const Slot* cell = chip->parentSlot ? chip->parentSlot->slot.get() : nullptr)
    if (FieldAssistant::main) FieldAssistant::main->JellyCrush(cell->x, cell->y);
  co_await WhileAnimating();
  chip->ParentRemove();
  // DestroyChip would refuse here because destroyable is false; HideChip does not test it.
  chip->HideChip(false);
}

void ColorBomb::DangerOfColour(Chip& bomb, int id, std::vector<eng::Ref<Chip>>& stack) {
  if (Contains(stack, bomb)) return;
  // The bomb enters the list before the search, so another bomb of the same colour that leads back
  // to it stops there.
  stack.emplace_back(&bomb);
  const int w = FieldAssistant::width(), h = FieldAssistant::height();
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y)
      if (Chip* c = OfColour(x, y, id); c && c != &bomb) c->GetDangeredChips(stack);
}

void ColorBomb::GetDangeredChips(std::vector<eng::Ref<Chip>>& stack) { DangerOfColour(*chip, chip->id, stack); }

}  // namespace game
