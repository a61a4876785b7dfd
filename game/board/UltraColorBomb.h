#pragma once

#include "engine/core/Routine.h"
#include "game/board/IBomb.h"

#include <string>
#include <vector>

namespace game {

// The colourless bomb: going off, it takes every plain piece of a colour drawn from the
// board. Mixed with a power-up it turns the plain pieces of the partner's colour into that
// power-up and sets them off; with another of its kind it takes every plain piece.
class UltraColorBomb : public IBomb {
 public:
  // Power id of its pieces: none of the six the danger-list dispatch knows, so it adds
  // nothing to another blast's list.
  static constexpr int kPowerId = 6;

  void GetDangeredChips(std::vector<eng::Ref<Chip>>& stack) override;
  void UltraColorMix(eng::Ref<Chip> secondary);

 protected:
  void Awake() override;
  void DestroyChipFunction() override;

 private:
  eng::Routine DestroyChipRoutine();
  // The partner as it was when the mix began: it may be gone before the mix ends.
  eng::Routine UltraColorMixRoutine(eng::Ref<Chip> secondary, std::string partnerKind, int partnerId);
};

}  // namespace game
