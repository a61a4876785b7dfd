#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/app/Result.h"

#include <functional>

namespace game {

// The sub-mission description that opens as a level starts. A stand-in until the popup is
// built: it answers at once, or, with holdAnswer set, when Answer is called.
class UiMissionDesc : public eng::Component {
 public:
  static eng::Ref<UiMissionDesc> ins;
  // Its clear animation has been played this level.
  static bool wasPlayClearAnimation;

  bool holdAnswer = false;
  bool isOpen() const { return static_cast<bool>(onAnswer_); }

  void BringIn(std::function<void(Result)> onAnswer);
  // The player's answer; nothing when it is not open.
  void Answer(Result result);
  void DissMiss() {}

 protected:
  void Awake() override { ins = this; }
  void OnDestroy() override {
    if (ins == this) ins.Reset();
  }

 private:
  std::function<void(Result)> onAnswer_;
};

}  // namespace game
