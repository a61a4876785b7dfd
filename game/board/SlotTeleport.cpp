#include "game/board/SlotTeleport.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/board/Slot.h"
#include "game/session/LevelProfile.h"

#include <cmath>

namespace game {

void SlotTeleport::Awake() {
  slot = GetComponent<Slot>();
  if (slot) slot->slotTeleport = this;
}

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
}

}  // namespace game
