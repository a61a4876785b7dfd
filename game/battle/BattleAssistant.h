#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

// The battle director of the level scene. Only its set-up hook so far: the board builder
// calls it before the board is made.
class BattleAssistant : public eng::Component {
 public:
  static inline eng::Ref<BattleAssistant> main;

  void InitA() {}

 protected:
  void Awake() override { main = this; }
  void OnDestroy() override {
    if (main == this) main.Reset();
  }
};

}  // namespace game
