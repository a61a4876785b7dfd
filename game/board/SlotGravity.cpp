#include "game/board/SlotGravity.h"

#include "engine/core/GameObject.h"
#include "game/board/Slot.h"

namespace game {

void SlotGravity::Awake() {
  slot = GetComponent<Slot>();
  if (slot) slot->slotGravity = this;
  RegisterMessage("GravityReaction", [this]() { GravityReaction(); });
}

}  // namespace game
