#include "engine/anim/Animator.h"

#include "engine/core/World.h"

namespace eng {

void Animator::Awake() {
  binding_.SetRoot(&gameObject());
}

void Animator::OnEnable() {
  // Like an animator controller, a shown object starts again from its entry state.
  machine_.Start();
  started_ = true;
}

void Animator::EngineAdvance(float scaledDelta, float unscaledDelta) {
  if (!started_) {
    machine_.Start();
    started_ = true;
  }
  machine_.Update();
  player_.Advance(unscaledTime ? unscaledDelta : scaledDelta);
}

std::unique_ptr<Component> Animator::Clone() const {
  auto copy = std::make_unique<Animator>();
  copy->unscaledTime = unscaledTime;
  copy->player_.AddClipsOf(player_);
  copy->machine_.CopyDefinition(machine_);
  return copy;
}

}  // namespace eng
