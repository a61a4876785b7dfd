/*
 * Shows a cell's coating in layers and wears it down. Each "JellyCrush" message takes off one
 * layer and swaps the sprite; when one layer or fewer is left, it starts a routine that plays the
 * break and destroys the object. That routine raises destroying, and later messages are then
 * ignored.
 */
#include "game/board/Jelly.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/AudioAssistant.h"
#include "game/board/AnimationSpeed.h"
#include "game/board/ContentAssistant.h"
#include "game/board/Slot.h"

namespace game {

void Jelly::Awake() {
  if (!anim) anim = GetComponent<eng::Animation>();
  RegisterMessage("JellyCrush", [this]() { JellyCrush(); });
}

void Jelly::Start() {
  ShowLevel();
  // Each jelly wobbles at its own pace and point, so a field of them does not pulse as one.
  if (AnimationSpeed* wobble = gameObject().GetComponentInChildren<AnimationSpeed>()) {
    eng::Random& random = world().cosmeticRandom();
    wobble->speed = random.Range(0.4f, 0.8f);
    wobble->offset = random.Range(0.0f, 1.0f);
    wobble->Apply();
  }
}

void Jelly::ShowLevel() {
  // Level 1 shows sprites[0]; a level outside 1 to sprites.size() leaves the present sprite in
  // place.
  if (sr && level >= 1 && level <= int(sprites.size())) sr->sprite = sprites[level - 1];
}

// Any jelly counts 100, however many layers it has left.
int Jelly::GetPotention(const Slot& slot) { return slot.jelly ? 100 : 0; }

void Jelly::JellyCrush() {
  // A breaking jelly has no layer left to lose.
  if (destroying || IsDestroyed()) return;
  if (level <= 1) {
    AudioAssistant::Shot("JellyCrush");
    StartRoutine(DestroyRoutine(), "Jelly.Destroy");
    return;
  }
  --level;
  if (anim) anim->Play("JellyCrush");
  AudioAssistant::Shot("JellyrHit");
  ShowLevel();
}

eng::Routine Jelly::DestroyRoutine() {
  // Raised before the first wait, so a hit during the break animation cannot start a second break.
  destroying = true;
  if (!crush_effect.empty() && ContentAssistant::main) ContentAssistant::main->GetItem(crush_effect, transform().position());
  if (anim) anim->Play("BlockDestroy");
  while (anim && anim->IsPlaying("BlockDestroy")) co_await eng::NextFrame{};
  world().Destroy(&gameObject());
}

}  // namespace game
