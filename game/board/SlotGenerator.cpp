/*
 * Refills an empty board cell with new pieces. Each frame Update checks that the session lets
 * pieces fall and that the cell has neither chip nor block, then waits out the delay and asks
 * FieldAssistant for a sugar chip, a plain chip or a stone. The spawn point follows the gravity
 * component of the same cell.
 */
#include "game/board/SlotGenerator.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/board/FieldAssistant.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/board/SlotGravity.h"
#include "game/board/SugarChip.h"
#include "game/board/Utils.h"
#include "game/session/LevelProfile.h"
#include "game/session/SessionAssistant.h"

namespace game {

void SlotGenerator::Awake() {
  slot = GetComponent<Slot>();
  slotForChip = GetComponent<SlotForChip>();
  if (slot) slot->generator = true;
}

// By the first frame the builder has given the cell its gravity.
void SlotGenerator::Start() {
  if (slot && slot->slotGravity) slot->slotGravity->ShowMark("GeneratorMark");
}

// With gravity Bottom the mirrored side is Top, offset (0, 1), so the piece appears 0.4 above the
// cell.
eng::Vector3 SlotGenerator::SpawnPoint() const {
  Side up = Utils::MirrorSide(slot && slot->slotGravity ? slot->slotGravity->gravityDirection : Side::Bottom);
  return transform().position() +
         eng::Vector3{static_cast<float>(Utils::SideOffsetX(up)), static_cast<float>(Utils::SideOffsetY(up)), 0} *
             0.4f;
}

void SlotGenerator::Update() {
  SessionAssistant* session = SessionAssistant::main.get();
  Slot* cell = slot.get();
  FieldAssistant* fields = FieldAssistant::main.get();
  if (!session || !session->enabled() || !session->CanIGravity() || !cell || !fields) return;
  if (cell->GetChip() || cell->block) return;
  const float now = static_cast<float>(world().time().time);
  if (now < lastTime + delay) return;
  lastTime = now;

  const eng::Vector3 at = SpawnPoint();
  const LevelProfile* profile = LevelProfile::main.get();
  if (profile && profile->target == FieldTarget::SugarDrop && session->creatingSugarDropsCount > 0) {
    // Sugar comes when none is on the board, or when the limit runs low for what is left to make.
    float pace = session->creatingSugarDropsCount * 0.6f / static_cast<float>(profile->targetSugarDropsCount) + 0.4f;
    // With 5 of 10 sugar drops still to make, the pace is 5 * 0.6 / 10 + 0.4 = 0.7; it sinks
    // towards 0.4 as they are made.
    if (SugarChip::live_count == 0 || session->GetResource() <= pace) {
      --session->creatingSugarDropsCount;
      fields->GetSugarChip(cell->x, cell->y, at);
      return;
    }
  }
  // With a portion of 0.2, a draw of 0.6 makes a plain chip and one of 0.15 a stone.
  const float portion = profile ? profile->buttonPortion : 0;
  if (SessionAssistant::BoardRandom().Value() > portion)
    fields->GetNewSimpleChip(cell->x, cell->y, at);
  else
    fields->GetNewStone(cell->x, cell->y, at);
}

}  // namespace game
