#pragma once

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"

#include <string>

namespace game {

// Plays a clip of the clip player beside it in unscaled time, so popups keep moving while
// the game is paused (time scale 0).
class PRealTimeAnimation : public eng::ClonableComponent<PRealTimeAnimation> {
 public:
  // Rewind the clip before it plays.
  bool rewind = false;

  void Play(const std::string& name);
  bool isPlaying() const { return pPlaying_; }
  const std::string& animName() const { return animName_; }
  float processTime() const { return processTime_; }
  float animationTime() const { return animationTime_; }
  eng::Animation* animSelf() const { return animSelf_.get(); }

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override { pPlaying_ = false; }

 private:
  eng::Ref<eng::Animation> animSelf_;
  bool pPlaying_ = false;
  float processTime_ = 0;
  float animationTime_ = 0;
  std::string animName_;
};

}  // namespace game
