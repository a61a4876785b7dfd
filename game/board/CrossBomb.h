#pragma once

#include "engine/core/Routine.h"
#include "game/board/IBomb.h"
#include "game/board/Side.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class Slot;

// The bomb that blasts along its sides to the board's edge, one cell per 0.02 s. Mixed with
// a simple bomb it clears three-wide bands, with another cross bomb eight rays.
class CrossBomb : public IBomb {
 public:
  // The kind name the piece carries, so the mix table can tell kinds of line bomb apart.
  std::string type = "CrossBomb";
  std::vector<Side> sides{Side::Left, Side::Right, Side::Top, Side::Bottom};

  // Itself and the danger lists of every piece of its row and column, whatever its sides.
  void GetDangeredChips(std::vector<eng::Ref<Chip>>& stack) override;
  void CrossSimpleMix(eng::Ref<Chip> secondary);
  void CrossMix(eng::Ref<Chip> secondary);
  // Goes off as a full cross.
  void LineMix(eng::Ref<Chip> secondary);

  // A blast cell: a forced hit on its blocker, its jelly, then its piece with a push.
  // True when (x, y) lies on the board.
  static bool Crush(int x, int y);
  // Holds the piece of a cell in place until the blast reaches it. True on the board.
  static bool Freez(int x, int y);

 protected:
  void Awake() override;
  void DestroyChipFunction() override;

 private:
  eng::Routine DestroyChipRoutine();
  eng::Routine CrossSimpleMixRoutine();
  eng::Routine CrossMixRoutine();
  // Every ray of `rays` one cell further per `step` seconds until all have left the board.
  static eng::Routine Blast(int sx, int sy, std::vector<Side> rays, float step);
  static void FreezeRays(int sx, int sy, const std::vector<Side>& rays);
  // Takes the piece out of its cell, hitting the cell's blocker and jelly; the cell it left.
  std::optional<int2> LeaveCell();
};

}  // namespace game
