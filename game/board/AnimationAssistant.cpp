#include "game/board/AnimationAssistant.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/board/Chip.h"
#include "game/board/Slot.h"

namespace game {

eng::Ref<AnimationAssistant> AnimationAssistant::main;

AnimationAssistant* AnimationAssistant::Create() {
  if (main) return main.get();
  eng::World* w = eng::World::Current();
  return w ? w->CreateObject("AnimationAssistant")->AddComponent<AnimationAssistant>() : nullptr;
}

void AnimationAssistant::TeleportChip(Chip& chip, Slot& target) {
  StartRoutine(TeleportRoutine(&chip, &target), "TeleportChip");
}

eng::Routine AnimationAssistant::TeleportRoutine(eng::Ref<Chip> chip, eng::Ref<Slot> target) {
  if (!chip || !chip->parentSlot || chip->destroying() || !target || target->GetChip() || !target->gravity) co_return;
  chip->can_move = false;
  // It belongs to the target at once, while it still stands at the old place.
  target->SetChip(*chip);
  const eng::FrameTime& time = co_await eng::RoutineClock{};
  while (chip && chip->transform().localScale().x > 0) {
    eng::Transform& t = chip->transform();
    t.SetLocalScale(eng::Vector3::MoveTowards(t.localScale(), {0, 0, 1}, 8 * time.deltaTime));
    co_await eng::NextFrame{};
  }
  if (!chip) co_return;
  chip->transform().SetLocalPosition({0, 0, 0});
  while (chip && chip->transform().localScale().x < 1) {
    eng::Transform& t = chip->transform();
    t.SetLocalScale(eng::Vector3::MoveTowards(t.localScale(), {1, 1, 1}, 12 * time.deltaTime));
    co_await eng::NextFrame{};
  }
  if (chip) chip->can_move = true;
}

}  // namespace game
