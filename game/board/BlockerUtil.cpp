/*
 * Board-side helpers for blockers that do nothing, or report 0, when there is no session or field.
 */
#include "game/board/BlockerUtil.h"

#include "game/board/FieldAssistant.h"
#include "game/board/Slot.h"
#include "game/board/SlotGravity.h"
#include "game/session/SessionAssistant.h"

namespace game::blocker {

int EventCount() { return SessionAssistant::main ? SessionAssistant::main->eventCount : 0; }

void SetFieldCode(const Slot& cell, int code) {
  FieldAssistant* f = FieldAssistant::main.get();
  // Columns run from 0 to width - 1, so on a field 9 wide x = 9 is dropped without a write.
  if (!f || !f->field || cell.x < 0 || cell.y < 0 || cell.x >= f->field->width || cell.y >= f->field->height) return;
  f->field->blocks(cell.x, cell.y) = code;
}

void FreeCell(Slot& cell) {
  cell.gravity = true;
  cell.block.Reset();
  SetFieldCode(cell, 0);
  SlotGravity::Reshading();
}

}  // namespace game::blocker
