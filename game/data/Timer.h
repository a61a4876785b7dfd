#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

// The long-lived object "Timer" on which cool-down timers are made.
class Timer : public eng::Component {
 public:
  // Makes "Timer" once; later calls give the same one while it lives.
  static Timer* Create();
  static eng::Ref<Timer> ins;

  // A new cool-down timer component on the Timer's object.
  template <class CoolTimer>
  CoolTimer* GetCoolTimer() {
    return gameObject().AddComponent<CoolTimer>();
  }
};

}  // namespace game
