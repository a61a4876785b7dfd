/*
 * Passes a resting piece from its cell to a distant one. Initialize turns the layout id into a
 * target cell, or removes the component when there is none; Update then starts a transfer when the
 * target is empty and neither cell is blocked. The cells and the level profile must be in place
 * before Initialize looks them up.
 */
#include "game/board/SlotTeleport.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/board/AnimationAssistant.h"
#include "game/board/Chip.h"
#include "game/board/Slot.h"
#include "game/board/SlotGravity.h"
#include "game/session/LevelProfile.h"
#include "game/session/SessionAssistant.h"

#include <cmath>

namespace game {

void SlotTeleport::Awake() {
  slot = GetComponent<Slot>();
  if (slot) slot->slotTeleport = this;
}

// Layout rows count from the top, board rows from the bottom: on a board 9 high, id 14 gives r =
// 1, x = 1 and y = 9 - 1 - 1 = 7.
int2 SlotTeleport::ConvertIDtoPosition(int id) {
  int r = static_cast<int>(std::floor((id - 1) / 12.0));
  int x = id - 12 * r - 1;
  int height = LevelProfile::main ? LevelProfile::main->height : 0;
  return {x, height - 1 - r};
}

void SlotTeleport::Initialize() {
  if (!enabled()) return;
  int2 p = ConvertIDtoPosition(targetID);
  Slot* t = targetID > 0 ? Slot::GetSlot(p.x, p.y) : nullptr;
  if (!t) {
    if (slot) slot->slotTeleport.Reset();
    world().Destroy(this);
    return;
  }
  target = t;
  t->teleportTarget = true;
  if (slot && slot->slotGravity) slot->slotGravity->ShowMark("TeleportMark");
  if (t->slotGravity) t->slotGravity->ShowMark("TeleportTargetMark");
}

void SlotTeleport::Update() {
  Slot* to = target.get();
  Slot* cell = slot.get();
  const SessionAssistant* session = SessionAssistant::main.get();
  if (!to || !cell || !session || !session->CanIGravity()) return;
  Chip* c = cell->GetChip();
  if (!c || !c->can_move || to->GetChip() || cell->block || to->block) return;
  if (!c->AtHolder()) return;
  const float now = static_cast<float>(world().time().time);
  if (now < lastTime + delay) return;
  lastTime = now;
  if (AnimationAssistant* a = AnimationAssistant::main.get()) a->TeleportChip(*c, *to);
}

}  // namespace game
