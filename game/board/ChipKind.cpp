/*
 * Counts breaking pieces in the session and passes the destroy message to each kind's own
 * override.
 */
#include "game/board/ChipKind.h"

#include "engine/core/GameObject.h"
#include "game/board/Chip.h"
#include "game/session/SessionAssistant.h"

namespace game {

void ChipKind::SetMatching(bool v) {
  // Only a real change may reach the shared counter, since OnDisable lowers the flag again after a
  // routine has done so.
  if (v == mMatching_) return;
  mMatching_ = v;
  if (SessionAssistant::main) SessionAssistant::main->matching += v ? 1 : -1;
}

void ChipKind::BindChip(const std::string& chipType) {
  chip = GetComponent<Chip>();
  if (chip) chip->chipType = chipType;
  RegisterMessage("DestroyChipFunction", [this]() { DestroyChipFunction(); });
}

}  // namespace game
