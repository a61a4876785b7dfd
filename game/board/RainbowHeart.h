#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/board/IBomb.h"

#include <string>
#include <vector>

namespace game {

class Chip;

// The power-up that, going off, sends six lightning branches from its cell at once; each
// hops up to ten times from chip to neighbouring chip and destroys what it leaves behind,
// never taking a chip another branch took. Mixed with a power-up, each branch that hopped
// plants that power-up where it ends and sets it off.
class RainbowHeart : public IBomb {
 public:
  std::vector<eng::Ref<Chip>> chips;  // claimed by any branch, the heart's own chip first
  int branchCount = 0;                // branches still running; -1 once all have ended

  static int GetBranchCount() { return 6; }
  void RainbowMix(eng::Ref<Chip> secondary);
  void GetDangeredChips(std::vector<eng::Ref<Chip>>& stack) override;

 protected:
  void Awake() override;
  void DestroyChipFunction() override;

 private:
  eng::Routine GoingOff(std::string powerup);
  eng::Routine LightningBranch(std::string powerup);
};

}  // namespace game
