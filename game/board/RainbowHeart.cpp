/*
 * Sets off the rainbow heart, alone or mixed with a partner. Both ways lead to GoingOff, which
 * starts the lightning branches together and waits until the last has ended before it plays the
 * closing clip and destroys the heart. The branches share two fields: chips, where each claims
 * what it takes, and branchCount, which tells GoingOff when to go on. The power-up name is empty
 * for a plain crush; otherwise each branch that hopped plants that kind at its end.
 */
#include "game/board/RainbowHeart.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/audio/AudioAssistant.h"
#include "game/board/Chip.h"
#include "game/board/FieldAssistant.h"
#include "game/board/Lightning.h"
#include "game/board/RainbowBranch.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/session/SessionAssistant.h"

namespace game {

void RainbowHeart::Awake() {
  BindBomb("RainbowHeart", "RainbowHeartCreate");
  AudioAssistant::Shot("RainbowHeartCreate");
  RegisterMessageOf<eng::Ref<Chip>>("RainbowMix", [this](eng::Ref<Chip> partner) { RainbowMix(partner); });
}

void RainbowHeart::DestroyChipFunction() { StartRoutine(GoingOff(""), "RainbowHeart.GoingOff"); }

void RainbowHeart::RainbowMix(eng::Ref<Chip> secondary) {
  // The partner is hidden as the mix begins: its kind is read now.
  const std::string kind = secondary ? secondary->chipType : std::string();
  // Must come before the routine starts: GoingOff returns at once unless the chip is already
  // marked as being destroyed.
  if (chip) chip->SetDestroying(true);
  StartRoutine(GoingOff(kind), "RainbowHeart.RainbowMix");
}

void RainbowHeart::GetDangeredChips(std::vector<eng::Ref<Chip>>& stack) {
  // Stopping when the heart is already listed ends the recursion between bombs that ask for each
  // other's lists.
  if (!chip || Contains(stack, *chip)) return;
  for (auto& [key, ref] : Slot::all) {
    Chip* c = ref ? ref->GetChip() : nullptr;
    // Chips are listed without asking for their own danger lists, since the whole board is walked
    // here anyway.
    if (c && !c->destroying() && c->parentSlot && !Contains(stack, *c)) stack.emplace_back(c);
  }
  if (!Contains(stack, *chip)) stack.emplace_back(chip);
}

eng::Routine RainbowHeart::GoingOff(std::string powerup) {
  if (StopAtBirth() || !chip || !chip->destroying()) co_return;
  if (anim) anim->Play("RainbowHeartCrush");
  SetMatching(true);
  AudioAssistant::Shot("RainbowHeartCrush");
  SessionAssistant* session = SessionAssistant::main.get();
  if (session) session->EventCounter();
  const Slot* cell = chip->parentSlot ? chip->parentSlot->slot.get() : nullptr;
  if (cell && FieldAssistant::main) FieldAssistant::main->JellyCrush(cell->x, cell->y);
  // Claimed first, so no branch can hop back onto the heart's own chip.
  chips.emplace_back(chip);

  // Set before any branch starts, because each branch lowers it when it finishes.
  branchCount = GetBranchCount();
  for (int i = 0; i < GetBranchCount(); ++i) StartRoutine(LightningBranch(powerup), "RainbowHeart.LightningBranch");
  while (branchCount != -1) co_await eng::NextFrame{};
  SetMatching(false);
  if (anim) anim->Play("RainbowHeartDestroy");
  co_await WhileAnimating();
  if (chip) chip->ParentRemove();
  world().Destroy(&gameObject());
}

eng::Routine RainbowHeart::LightningBranch(std::string powerup) {
  co_await eng::WaitSeconds{0.1f};
  Slot* start = chip && chip->parentSlot ? chip->parentSlot->slot.get() : nullptr;
  eng::Ref<Lightning> lightning;
  if (start) {
    RainbowBranch walk(*start);
    while (walk.Walking()) {
      auto hop = walk.Pick(SessionAssistant::BoardRandom(), chips);
      // A failed pick is retried in the same frame; only a hop waits, so ten hops take at least
      // 0.2 s.
      if (!hop) continue;
      if (lightning) lightning->Remove();
      Chip* to = hop->to.get();
      const eng::Color colour = Chip::IsCrrectColorId(to->id) ? Chip::colors[static_cast<size_t>(to->id)]
                                                               : eng::Color::White();
      lightning = Lightning::CreateLightning(0, &hop->from->transform(), &to->transform(), colour);
      // The heart's own chip, left at the first hop, is already going off: scored only.
      if (Chip* from = hop->from.get()) ScoreAndDestroy(*from);
      co_await eng::WaitSeconds{0.02f};
    }

    // A branch that never left the heart's cell plants nothing: the heart would replace itself.
    if (!powerup.empty() && walk.Hops() > 0 && walk.currentSlot && FieldAssistant::main) {
      const bool dontDestroy = powerup == "RainbowHeart" || powerup == "UltraColorBomb";
      eng::Ref<Chip> planted =
          FieldAssistant::main->AddPowerup(walk.currentSlot->x, walk.currentSlot->y, powerup, -1, false);
      if (planted) {
        if (!dontDestroy) planted->can_move = false;
        planted->transform().SetPosition(walk.currentSlot ? walk.currentSlot->transform().position()
                                                          : planted->transform().position());
        // One frame is given to the new piece before its animation is looked at and it is set off.
        co_await eng::NextFrame{};
        if (!dontDestroy) {
          while (planted && planted->anim && planted->anim->isPlaying()) co_await eng::NextFrame{};
          if (SessionAssistant::main) SessionAssistant::main->EventCounter();
          if (planted) planted->DestroyChip();
        }
      }
    }

    if (walk.Hops() > 0) {
      if (lightning) lightning->Remove();
      // The loop destroys only chips it left behind, so whatever chip the last cell now holds goes
      // here.
      if (Slot* end = walk.currentSlot.get())
        if (Chip* last = end->GetChip()) last->DestroyChip();
    }
  }
  // Every branch stays until the count runs out: the first five see 5 down to 1 and wait, the
  // sixth brings it to 0 and writes -1, which frees GoingOff. The others then wake and write the
  // same -1.
  --branchCount;
  while (branchCount > 0) co_await eng::NextFrame{};
  branchCount = -1;
}

}  // namespace game
