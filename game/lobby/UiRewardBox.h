#pragma once

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Object.h"
#include "game/app/Result.h"
#include "game/ui/UiBase.h"

#include <functional>

namespace game {

// The box that opens after a won stage: it bounces, opens with a spin and a sound, and
// reveals the reward item in the single item result; closing that closes the box too.
class UiRewardBox : public UiBase {
 public:
  static eng::Ref<UiRewardBox> ins;
  static constexpr float kSpinSeconds = 0.6f;
  static constexpr float kHoldSeconds = 1.1f;
  static constexpr float kShowSeconds = 0.5f;

  eng::Ref<eng::Transform> tnBody;
  eng::Ref<eng::Transform> tnBox;
  eng::Ref<eng::Animation> animBox;  // clips "01" and "02"
  eng::AudioClipHandle clipBoxOpen;
  eng::Ref<eng::Animator> animator;  // trigger "Show"
  Result resultWhenClose = Result::Null;
  std::function<void(Result)> onClosed;

  void MakeSingleton() override;
  void BringIn() override {}
  void BringIn(std::function<void(Result)> closed, int rewardId);
  void DissMiss() override;
  void OnClosedItemResult(Result r);

 private:
  eng::Routine BoxRoutine(int rewardId);
};

}  // namespace game
