#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "game/ui/UiBase.h"

#include <functional>
#include <vector>

namespace game {

// A hero's old and new look side by side after a level-up changed the costume, with the
// result voice and then the hero's own.
class UiChangeCostume : public UiBase {
 public:
  static eng::Ref<UiChangeCostume> ins;
  // The looks' widget depth: over the backdrop, under the mark and the button.
  static constexpr int kLookDepth = 2;

  std::function<void()> onSkip;
  eng::Ref<eng::GameObject> goOld;  // owned from BringIn on
  eng::Ref<eng::GameObject> goNew;
  int heroIdx = -1;
  eng::ClipHandle clipResult;  // its length times the result mark
  eng::Ref<eng::GameObject> goResult;
  eng::Ref<eng::Transform> tnHeroOri;
  eng::Ref<eng::Transform> tnHeroNext;
  // The stage result's voices: the shared cheer first, then one per hero by index.
  std::vector<eng::AudioClipHandle> audioClips;
  eng::Ref<eng::UILabel> lbSkip;

  void MakeSingleton() override;
  void BringIn() override { gameObject().SetActive(true); }
  void BringIn(std::function<void()> skip, eng::GameObject* oldLook, eng::GameObject* newLook, int hero);
  void DissMiss() override;
  void OnBtnSkip() {
    if (onSkip) onSkip();
  }

  // The voice of a hero; empty for a hero outside the list.
  eng::AudioClipHandle VoiceOf(int hero) const;

 private:
  void Place(const eng::Ref<eng::GameObject>& look, const eng::Ref<eng::Transform>& mark);
  eng::Routine Presentation();
};

}  // namespace game
