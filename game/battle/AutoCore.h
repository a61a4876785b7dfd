#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <functional>

namespace game {

// The auto-play switch: a start costs one diamond and runs the session's auto routine on this
// object until it is toggled off, stopped by the session or the level ends.
class AutoCore : public eng::Component {
 public:
  static eng::Ref<AutoCore> ins;

  std::function<void()> onChangedState;
  bool isPlaying() const { return isPlaying_; }

  void ToggleAuto();
  void Stop();

 protected:
  void Awake() override { ins = this; }
  void OnDestroy() override {
    if (ins == this) ins.Reset();
  }

 private:
  void Changed() {
    if (onChangedState) onChangedState();
  }
  bool isPlaying_ = false;
  eng::RoutineHandle routine_;
};

}  // namespace game
