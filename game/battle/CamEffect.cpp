/*
 * Restarts shake clips on the camera, reached through the instance that woke last.
 */
#include "game/battle/CamEffect.h"

#include "engine/core/GameObject.h"

namespace game {

eng::Ref<CamEffect> CamEffect::ins;

void CamEffect::Awake() {
  ins = this;
  if (!anim) anim = gameObject().GetComponent<eng::Animation>();
}

void CamEffect::Replay(const char* clip) {
  if (!anim) return;
  // A hit during a shake starts it over.
  anim->Rewind(clip);
  anim->Play(clip);
}

}  // namespace game
