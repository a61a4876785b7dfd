#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/board/Side.h"
#include "game/session/SessionRecords.h"

#include <optional>

namespace game {

class Chip;
class Slot;

// The chip holder of a cell.
class SlotForChip : public eng::Component {
 public:
  eng::Ref<Chip> chip;
  eng::Ref<Slot> slot;

  Slot* operator[](Side s) const;
  Chip* GetChip() const { return chip.get(); }
  // Takes the chip (from whichever holder had it); the chip it held loses its holder.
  void SetChipA(Chip& c);
  void CrushChip();

  // Match analysis: the line (or, for an any-colour piece, the best line or square) and the
  // square match through this cell's piece.
  std::optional<Solution> MatchAnaliz();
  std::optional<Solution> MatchSquareAnaliz();

 protected:
  void Awake() override;
};

}  // namespace game
