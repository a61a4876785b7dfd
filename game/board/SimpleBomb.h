#pragma once

#include "engine/core/Routine.h"
#include "game/board/IBomb.h"

namespace game {

// The bomb that clears its eight neighbours; mixed with another bomb, a diamond of radius 3.
class SimpleBomb : public IBomb {
 public:
  // Itself and the danger lists of the pieces of its eight neighbour links.
  void GetDangeredChips(std::vector<eng::Ref<Chip>>& stack) override;
  // Two bombs swapped together; the partner is not used.
  void SimpleMix(eng::Ref<Chip> secondary);
  // One cell of the mix's diamond: a forced hit on its blocker, its jelly, then its piece.
  static void Crush(int x, int y);

 protected:
  void Awake() override;
  void DestroyChipFunction() override;

 private:
  eng::Routine DestroyChipRoutine();
  eng::Routine SimpleMixRoutine();
  void NeighborMustDie(int x, int y);
};

}  // namespace game
