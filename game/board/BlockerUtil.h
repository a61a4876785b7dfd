#pragma once

namespace game {

class Slot;

// What every blocker does to the board around it, kept in one place.
namespace blocker {

// The session's board event now; 0 without a session.
int EventCount();
// Records the cell's blocker code in the field in play, so the move finder sees it.
void SetFieldCode(const Slot& cell, int code);
// The cell is free again: gravity on, no blocker, the shadow map redone, the field told.
void FreeCell(Slot& cell);

}  // namespace blocker
}  // namespace game
