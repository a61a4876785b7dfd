#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/ui/PRealTimeAnimation.h"
#include "game/ui/UiBase.h"

namespace game {

// The full-screen loading curtain over scene changes. It animates in unscaled time and
// counts as animating while its clip runs, so input waits for it.
class UILoading : public UiBase {
 public:
  static eng::Ref<UILoading> ins;

  // The clips "BringIn" and "DissMiss".
  eng::Ref<PRealTimeAnimation> anim;

  bool isShown() const { return gameObject().activeSelf(); }

  void MakeSingleton() override;
  void BringIn() override;
  void DissMiss() override;

 private:
  eng::Routine PlayRoutine(bool hideAfter);
};

}  // namespace game
