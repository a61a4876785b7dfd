/*
 * Takes plain pieces of one colour, or of all colours, off the board. Going off alone and being
 * mixed both end in UltraColorMixRoutine; a lone bomb passes itself as the partner, posing as a
 * plain piece of a drawn colour. That routine first gathers targets cell by cell with lightning,
 * then clears them one after another, and last removes the bomb itself.
 */
#include "game/board/UltraColorBomb.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/audio/AudioAssistant.h"
#include "game/board/Chip.h"
#include "game/board/ColorBomb.h"
#include "game/board/FieldAssistant.h"
#include "game/board/Lightning.h"
#include "game/board/SimpleChip.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/session/SessionAssistant.h"

namespace game {

void UltraColorBomb::Awake() {
  BindBomb("UltraColorBomb", "CreateColorBomb");
  RegisterMessageOf<eng::Ref<Chip>>("UltraColorMix", [this](eng::Ref<Chip> c) { UltraColorMix(c); });
}

void UltraColorBomb::DestroyChipFunction() { StartRoutine(DestroyChipRoutine(), "UltraColorBomb.Destroy"); }

void UltraColorBomb::UltraColorMix(eng::Ref<Chip> secondary) {
  StartRoutine(UltraColorMixRoutine(secondary, secondary ? secondary->chipType : std::string(),
                                    secondary ? secondary->id : -1),
               "UltraColorBomb.Mix");
}

eng::Routine UltraColorBomb::DestroyChipRoutine() {
  if (StopAtBirth()) co_return;
  std::vector<SimpleChip*> plain = world().FindObjectsOfType<SimpleChip>();
  // Nothing to take: it stays where it is, still marked as going off.
  if (plain.empty()) co_return;
  // The draw is among pieces, not colours: with six red and two blue ones, red is three times as
  // likely.
  const Chip* picked = plain[size_t(SessionAssistant::BoardRandom().Range(0, int(plain.size())))]->chip.get();
  chip->id = picked ? picked->id : -1;
  // Posing as a plain piece keeps `plant` false in the mix routine, so the targets are cleared
  // without being changed first.
  chip->chipType = "SimpleChip";
  co_await UltraColorMixRoutine(chip, chip->chipType, chip->id);
}

eng::Routine UltraColorBomb::UltraColorMixRoutine(eng::Ref<Chip> secondary, std::string partnerKind, int partnerId) {
  eng::ScopeExit release([this] { SetMatching(false); });
  SetMatching(true);
  chip->destroyable = false;
  if (anim) anim->Play("UltraColorBump");
  AudioAssistant::Shot("ColorBombCrush");
  const eng::Ref<FieldAssistant> fields = FieldAssistant::main;
  const int w = FieldAssistant::width(), h = FieldAssistant::height();
  // Read before the first wait and kept, because the scan and the second JellyCrush need it later.
  // Without a cell, -1 matches no board position and the scan skips nothing.
  const std::optional<int2> cell = Where();
  const int sx = cell ? cell->x : -1, sy = cell ? cell->y : -1;
  if (cell && fields) fields->JellyCrush(sx, sy);

  // Another UltraColorBomb takes all colours and plants nothing, a SimpleChip takes its own
  // colour, and other kinds are planted on the plain pieces of the partner's colour.
  const bool anyColour = partnerKind == "UltraColorBomb";
  const bool plant = partnerKind != "SimpleChip" && !anyColour;
  std::vector<eng::Ref<Chip>> targets;
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) {
      if (x == sx && y == sy) continue;
      Slot* s = Slot::GetSlot(x, y);
      Chip* c = s ? s->GetChip() : nullptr;
      if (!c || c == secondary.get() || c->chipType != "SimpleChip" || (!anyColour && c->id != partnerId)) continue;
      if (plant && fields) {
        if (Chip* made = fields->AddPowerup(x, y, partnerKind, -1, false)) made->can_move = false;
      }
      co_await eng::WaitSeconds{0.02f};
      // Read again after the wait: the cell may have emptied, or hold the planted power-up in
      // place of the plain piece.
      c = s->GetChip();
      if (!c || !Chip::IsCrrectColorId(c->id)) continue;
      // Without a partner's colour each lightning takes its target's.
      const int tint = Chip::IsCrrectColorId(partnerId) ? partnerId : c->id;
      Lightning::CreateLightning(3, &transform(), &c->transform(), Chip::colors[size_t(tint)]);
      targets.emplace_back(c);
    }

  co_await eng::WaitSeconds{0.1f};
  CountEvent();
  for (const auto& target : targets) {
    Chip* c = target.get();
    // Clearing one target can set off or remove others further down the list, so each is checked
    // when its turn comes.
    if (!c || c->destroying()) continue;
    ColorBomb::ClearTarget(*c);
    co_await eng::WaitSeconds{0.02f};
  }
  co_await eng::WaitSeconds{0.1f};
  if (cell && fields) fields->JellyCrush(sx, sy);
  co_await WhileAnimating();
  SetMatching(false);
  chip->ParentRemove();
  chip->SetDestroying(false);
  chip->HideChip(false);
}

void UltraColorBomb::GetDangeredChips(std::vector<eng::Ref<Chip>>& stack) {
  ColorBomb::DangerOfColour(*chip, chip->id, stack);
}

}  // namespace game
