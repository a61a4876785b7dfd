#pragma once

#include "engine/anim/Animator.h"
#include "engine/ui/UILabel.h"
#include "game/ui/UiBase.h"

#include <string>

namespace game {

// A one-line notice that slides in, stays a second (unscaled, so pauses do not hold it) and
// goes by itself. It never blocks input: no count, no blind, no back handler.
class UiToast : public UiBase {
 public:
  static constexpr float kHoldSeconds = 1.0f;
  static eng::Ref<UiToast> ins;

  eng::Ref<eng::Transform> tnBody;
  eng::Ref<eng::UILabel> lbMsg;
  eng::Ref<PRealTimeAnimation> anim;

  void Init(const std::string& msg);
  void MakeSingleton() override;
  // Shows the toast; one already showing starts over with the new text.
  void BringIn() override;
  // Hides it at once.
  void DissMiss() override;

 private:
  eng::Routine ToastRoutine();
};

// The upgrade scene's full-screen flash, driven by the triggers "On" and "Off".
class UiFlash : public UiBase {
 public:
  static eng::Ref<UiFlash> ins;

  eng::Ref<eng::Animator> ani;

  void MakeSingleton() override;
  void BringIn() override;
  // Fades out, then hides after a second of scaled time.
  void DissMiss() override;

 private:
  eng::Routine HideRoutine();
};

}  // namespace game
