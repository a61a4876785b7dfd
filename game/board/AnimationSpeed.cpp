#include "game/board/AnimationSpeed.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {

void AnimationSpeed::Start() {
  anim = GetComponent<eng::Animation>();
  if (anim) state = anim->clip();
  Apply();
}

void AnimationSpeed::Apply() {
  if (!anim) return;
  eng::ClipState* clip = anim->State(state);
  if (!clip) return;
  if (!anim->IsPlaying(state)) anim->Play(state);
  clip->speed = speed;
  clip->time = double(offset) * clip->Length();
}

void AnimationSpeed::Update() {
  if (!realTimeScale || !anim) return;
  eng::ClipState* clip = anim->State(state);
  if (!clip) return;
  clip->time += world().time().unscaledDeltaTime;
  // The player only samples here; left on, it would move the clip on scaled time as well.
  anim->SetEnabled(true);
  anim->Sample();
  anim->SetEnabled(false);
}

}  // namespace game
