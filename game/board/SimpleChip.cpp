/*
 * Destroys a plain chip: it leaves its cell after a short pause, flies to the goal icon if its
 * colour is still wanted, then shrinks and is removed. Matching is released before the flight, so
 * the board does not wait for it.
 */
#include "game/board/SimpleChip.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "game/audio/AudioAssistant.h"
#include "game/board/Chip.h"
#include "game/session/SessionAssistant.h"

#include <algorithm>

namespace game {

void SimpleChip::Awake() {
  BindChip("SimpleChip");
  anim = GetComponent<eng::Animation>();
  sprite = gameObject().GetComponentInChildren<eng::SpriteRenderer>(true);
  RegisterMessage("OnHit", [this]() { OnHit(); });
}

void SimpleChip::DestroyChipFunction() { StartRoutine(DestroyRoutine(), "SimpleChip.Destroy"); }

eng::Routine SimpleChip::DestroyRoutine() {
  // A routine stopped half-way still gives the matching counter back.
  eng::ScopeExit release([this] { SetMatching(false); });
  SetMatching(true);
  AudioAssistant::Shot("ChipCrush");
  OnHit();
  co_await eng::WaitSeconds{0.1f};
  chip->ParentRemove();
  SetMatching(false);

  const int id = chip->id;
  eng::GameObject* icon = nullptr;
  if (Chip::IsCrrectColorId(id) && SessionAssistant::main && SessionAssistant::main->countOfEachTargetCount[id] > 0)
    icon = world().Find("ColorTargetItem" + Chip::chipTypes[id]);
  if (icon) {
    // Fly to the colour goal's icon over the UI.
    eng::Ref<eng::GameObject> target = icon;
    if (sprite) {
      sprite->sortingLayerName = "UI";
      sprite->sortingOrder = 10;
    }
    const eng::FrameTime& time = co_await eng::RoutineClock{};
    // The flight lasts from 1 s at speed 1.0 down to about 0.56 s at 1.8, in unscaled time, so
    // slowing the game does not slow it.
    float speed = SessionAssistant::EffectRandom().Range(1.0f, 1.8f);
    eng::Vector3 start = transform().position();
    for (float u = 0; u < 1 && target; u += time.unscaledDeltaTime * speed) {
      float k = std::clamp(eng::Evaluate(eng::Ease::InOutQuad, u), 0.0f, 1.0f);
      // The icon's position is read anew each frame, so the chip follows an icon that moves.
      transform().SetPosition(start + (target->transform().position() - start) * k);
      co_await eng::NextFrame{};
    }
    // The loop ends without drawing the end point, so the chip is put on it here; if the icon
    // vanished, the chip stays where it was.
    if (target) transform().SetPosition(target->transform().position());
  }
  if (anim && anim->Play("Minimizing"))
    while (anim->IsPlaying("Minimizing")) co_await eng::NextFrame{};
  world().Destroy(&gameObject());
}

}  // namespace game
