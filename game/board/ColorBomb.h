#pragma once

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/board/IBomb.h"

#include <string>
#include <vector>

namespace game {

class SlotForChip;

// The bomb that takes every piece of its own colour, a lightning to each. Mixed with another
// power-up it plants that power-up on one piece of every colour and sets them off.
class ColorBomb : public IBomb {
 public:
  eng::Color color = eng::Color::White();  // of its lightning

  // Itself and the danger lists of every other piece of its colour.
  void GetDangeredChips(std::vector<eng::Ref<Chip>>& stack) override;
  void ColorMix(eng::Ref<Chip> secondary);

  // The danger list of a bomb that takes every other piece of colour `id`.
  static void DangerOfColour(Chip& bomb, int id, std::vector<eng::Ref<Chip>>& stack);
  // A cleared target: scored, the blockers at and beside it hit, its jelly, then itself.
  static void ClearTarget(Chip& c);

 protected:
  void Awake() override;
  void DestroyChipFunction() override;

 private:
  eng::Routine DestroyChipRoutine();
  // The partner's kind is copied when the mix begins: the partner may be gone before it ends.
  eng::Routine ColorMixRoutine(eng::Ref<Chip> secondary, std::string partnerKind);
};

}  // namespace game
