/*
 * Supplies the steps power-up kinds share, from creation to blast. BindBomb stamps the piece with
 * the session's event count, and StopAtBirth later compares that stamp with the current count to
 * hold back a piece made by the same event. The remaining helpers score and destroy targets, note
 * the cell and show effects.
 */
#include "game/board/IBomb.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "game/board/Chip.h"
#include "game/board/ContentAssistant.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/session/SessionAssistant.h"

namespace game {

void IBomb::ScoreAndDestroy(Chip& c) {
  if (SessionAssistant::main) SessionAssistant::main->SetScore(0.3f, c);
  c.DestroyChip();
}

// Without a session no piece counts as newborn, so the guard holds nothing back.
bool IBomb::BornNow(int birth) { return SessionAssistant::main && SessionAssistant::main->eventCount == birth; }

void IBomb::BindBomb(const std::string& chipType, const char* createClip) {
  BindChip(chipType);
  anim = GetComponent<eng::Animation>();
  birth = SessionAssistant::main ? SessionAssistant::main->eventCount : 0;
  if (anim) anim->Play(createClip);
}

void IBomb::CountEvent() {
  if (SessionAssistant::main) SessionAssistant::main->EventCounter();
}

// Compares identity, not colour or kind.
bool IBomb::Contains(const std::vector<eng::Ref<Chip>>& stack, const Chip& c) {
  for (const auto& r : stack)
    if (r == &c) return true;
  return false;
}

std::optional<int2> IBomb::Where() const {
  const Slot* s = chip && chip->parentSlot ? chip->parentSlot->slot.get() : nullptr;
  if (!s) return std::nullopt;
  return int2{s->x, s->y};
}

eng::GameObject* IBomb::PlayEffect(const std::string& key) {
  eng::GameObject* go = ContentAssistant::main ? ContentAssistant::main->GetItem(key) : nullptr;
  if (!go) return nullptr;
  if (Slot::folder) go->transform().SetParent(Slot::folder.get(), false);
  // Set after the parenting, so the folder's own transform can't shift the effect.
  go->transform().SetPosition(transform().position());
  if (auto* a = go->GetComponent<eng::Animation>()) a->Play();
  return go;
}

bool IBomb::StopAtBirth() {
  if (!BornNow(birth)) return false;
  if (chip) chip->SetDestroying(false);
  return true;
}

eng::Routine IBomb::WhileAnimating() {
  while (anim && anim->isPlaying()) co_await eng::NextFrame{};
}

}  // namespace game
