/*
 * Ties a clip player to its object: waking sets the root for the curve paths, showing may start
 * the default clip, and the engine's frame step advances it.
 */
#include "engine/anim/Animation.h"

#include "engine/core/World.h"

namespace eng {

void Animation::Awake() {
  binding_.SetRoot(&gameObject());
}

void Animation::OnEnable() {
  if (playAutomatically && !player_.DefaultClip().empty() && !player_.IsPlaying()) player_.Play();
}

void Animation::EngineAdvance(float scaledDelta, float unscaledDelta) {
  if (!player_.autoAdvance || !player_.IsPlaying()) return;
  player_.Advance(unscaledTime ? unscaledDelta : scaledDelta);
}

// Copies clips and settings but no playback state, and the copy's binding gets its own root in
// Awake.
std::unique_ptr<Component> Animation::Clone() const {
  auto copy = std::make_unique<Animation>();
  copy->playAutomatically = playAutomatically;
  copy->unscaledTime = unscaledTime;
  copy->player_.autoAdvance = player_.autoAdvance;
  copy->player_.AddClipsOf(player_);
  copy->player_.SetDefaultClip(player_.DefaultClip());
  copy->SetEnabled(enabled());
  return copy;
}

}  // namespace eng
