/*
 * Runs the sugar piece from birth to collection. Awake adds it to live_count, which paces the
 * generators; Update waits for it to rest on an exit, credits the session and starts its
 * destruction. The routine then detaches it and throws it off the board.
 */
#include "game/board/SugarChip.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "game/audio/AudioAssistant.h"
#include "game/board/Chip.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/session/SessionAssistant.h"

#include <algorithm>

namespace game {

int SugarChip::live_count = 0;

void SugarChip::SetLive(bool v) {
  // Only a change of state is counted, so a second SetLive(false), say from OnDestroy, does not
  // take the count down twice.
  if (v == live_) return;
  live_ = v;
  live_count += v ? 1 : -1;
}

void SugarChip::Awake() {
  BindChip("SugarChip");
  SetLive(true);
  AudioAssistant::Shot("SugarCreate");
}

void SugarChip::OnDestroy() {
  SetMatching(false);
  SetLive(false);
}

void SugarChip::Update() {
  // A piece already being destroyed is passed over, so that it is credited once.
  if (!chip || chip->destroying() || chip->move || !chip->parentSlot) return;
  const Slot* cell = chip->parentSlot->slot.get();
  if (!cell || !cell->sugarDropSlot) return;
  SessionAssistant* session = SessionAssistant::main.get();
  if (!session || !session->CanIWait()) return;
  chip->destroyable = true;
  ++session->targetSugarDropsCount;
  chip->DestroyChip();
}

void SugarChip::DestroyChipFunction() { StartRoutine(DestroyRoutine(), "SugarChip.Destroy"); }

eng::Routine SugarChip::DestroyRoutine() {
  eng::ScopeExit release([this] { SetMatching(false); });
  SetMatching(true);
  AudioAssistant::Shot("SugarCrush");
  co_await eng::WaitSeconds{0.2f};
  SetMatching(false);
  chip->ParentRemove();

  // Launched off the board over the UI, spinning and growing as it falls away.
  eng::Random& rnd = SessionAssistant::EffectRandom();
  float v = 0;
  eng::Vector3 impulse = eng::Vector3{rnd.Range(-3.0f, 3.0f), rnd.Range(1.0f, 5.0f), 0} + chip->impulse;
  // The launch has taken over the chip's impulse; clearing it keeps the same push from being
  // applied twice.
  chip->impulse = {};
  for (eng::Renderer* r : gameObject().GetComponentsInChildren<eng::Renderer>(true)) r->sortingLayerName = "UI";
  float spin = rnd.Range(-30.0f, 30.0f);
  float growth = rnd.Range(0.2f, 0.8f);
  const eng::FrameTime& time = co_await eng::RoutineClock{};
  eng::Transform& t = transform();
  while (t.position().y > -10) {
    float dt = time.deltaTime;
    float s = t.localScale().x;
    // Fall speed grows by 20 a second and reaches its cap of 40 after two seconds.
    v = std::min(v + 20 * dt, 40.0f);
    // Both movements scale with size, so a growing piece speeds up: at scale 1.5 and v = 10 it
    // drops 15 units a second, before the impulse.
    t.SetPosition(t.position() + impulse * dt * s - eng::Vector3{0, 1, 0} * dt * v * s);
    t.SetLocalEulerAngles(t.localEulerAngles() + eng::Vector3{0, 0, spin * dt});
    t.SetLocalScale(t.localScale() + eng::Vector3{growth, growth, growth} * dt);
    co_await eng::NextFrame{};
  }
  world().Destroy(&gameObject());
}

}  // namespace game
