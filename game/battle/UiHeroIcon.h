#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

// The hero icon bar of the level. Only its set-up hook so far: the board builder calls it
// when a level starts.
class UiHeroIcon : public eng::Component {
 public:
  static inline eng::Ref<UiHeroIcon> ins;

  void Init() {}

 protected:
  void Awake() override { ins = this; }
  void OnDestroy() override {
    if (ins == this) ins.Reset();
  }
};

}  // namespace game
