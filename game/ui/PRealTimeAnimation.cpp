/*
 * Moves a clip by hand on unscaled time. Play looks the clip up, shows its first frame and resets
 * the counter; Update then adds each frame's time, writes it into the clip state and samples the
 * pose until the length is reached.
 */
#include "game/ui/PRealTimeAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace game {

void PRealTimeAnimation::Awake() {
  animSelf_ = gameObject().GetComponent<eng::Animation>();
  // The engine would advance the clip in scaled time; this component drives it instead.
  if (animSelf_) animSelf_->player().autoAdvance = false;
  pPlaying_ = false;
}

void PRealTimeAnimation::Play(const std::string& name) {
  animName_ = name;
  eng::ClipState* state = animSelf_ ? animSelf_->State(name) : nullptr;
  if (!state) eng::LogWarn("Qel PRealTimeAnimation: {} has no clip \"{}\"", gameObject().name(), name);
  // A missing clip counts as zero long, so isPlaying() holds only until the next Update ends it.
  animationTime_ = state ? state->Length() : 0;
  if (state) {
    if (rewind) animSelf_->Rewind(name);
    animSelf_->Play(name);
    state->time = 0;
    animSelf_->Sample();
  }
  processTime_ = 0;
  pPlaying_ = true;
}

void PRealTimeAnimation::Update() {
  if (!pPlaying_) return;
  processTime_ += world().time().unscaledDeltaTime;
  if (animSelf_) {
    if (eng::ClipState* state = animSelf_->State(animName_)) {
      // The cap makes the last sample land on the final pose: in a 0.5 s clip, 0.52 s becomes 0.5.
      state->time = std::min(processTime_, animationTime_);
      animSelf_->Sample();
    }
  }
  if (processTime_ >= animationTime_) pPlaying_ = false;
}

}  // namespace game
