#pragma once

#include "engine/core/Component.h"

namespace game {

// Registers the popups placed under it when the scene wakes: every direct child of its
// target that carries a popup becomes its class's single instance (and is hidden).
class UiStater : public eng::Component {
 public:
  // Whose children are registered; this object when empty.
  eng::Ref<eng::Transform> tnTarget;

 protected:
  void Awake() override;
};

}  // namespace game
