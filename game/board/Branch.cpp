/*
 * Freezes a cell by switching its gravity off in Initialize, and gives the cell back when it is
 * crushed.
 */
#include "game/board/Branch.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/board/BlockerUtil.h"
#include "game/board/ContentAssistant.h"
#include "game/board/Slot.h"
#include "game/board/SlotGravity.h"

namespace game {

void Branch::Awake() {
  if (!anim) anim = GetComponent<eng::Animation>();
}

void Branch::Initialize() {
  if (!slot) return;
  gravity = slot->slotGravity;
  // The piece in the cell neither falls out nor is passed on.
  if (gravity) gravity->SetEnabled(false);
  slot->gravity = false;
  eventCountBorn = blocker::EventCount();
}

void Branch::Focus() {
  if (anim) anim->Play("Focus");
}

void Branch::BlockCrush(bool force) {
  if (IsDestroyed()) return;
  const int now = blocker::EventCount();
  // A hit counts once per board event: a branch born in event 7 ignores unforced hits until the
  // counter changes.
  if (!force && eventCountBorn == now) return;
  eventCountBorn = now;
  if (ContentAssistant::main) ContentAssistant::main->GetItem("BranchCrush", transform().position());
  if (Slot* s = slot.get()) {
    s->SetScore(1);
    blocker::FreeCell(*s);
  }
  world().Destroy(&gameObject());
}

void Branch::OnDestroy() {
  // FreeCell restores only the cell's flag; the gravity component is switched on again here,
  // however the branch goes.
  if (gravity) gravity->SetEnabled(true);
}

}  // namespace game
