#pragma once

#include "engine/core/Component.h"
#include "game/ui/UiSystem.h"

namespace game {

// Lets something that is not a popup (a sliding bar, a growing cell) block input while it
// animates. Hiding or destroying its object gives the count back.
class UiAnimationCounter : public eng::ClonableComponent<UiAnimationCounter> {
 public:
  bool uiAnimation() const { return pUiAnimation_.get(); }
  void SetUiAnimation(bool on) { pUiAnimation_.Set(on); }

 protected:
  void OnDisable() override { pUiAnimation_.Set(false); }

 private:
  CountedFlag pUiAnimation_{UiSystem::uiAnimationA};
};

}  // namespace game
