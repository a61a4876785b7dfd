#include "game/session/SessionAssistant.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/board/Chip.h"
#include "game/board/StoneChip.h"
#include "game/rules/GameSystem.h"

#include <algorithm>
#include <cmath>

namespace game {

eng::Ref<SessionAssistant> SessionAssistant::main;

void SessionAssistant::Awake() {
  main = this;
  AwakeMatching();
}

void SessionAssistant::OnDestroy() {
  if (main == this) main.Reset();
}

namespace {
bool LadyBirdTargeting() { return GameSystem::ladyBirdTime; }
}  // namespace

bool SessionAssistant::CanIGravity() const {
  if (!isPlaying) return false;
  return (animate == 0 && matching == 0 && !LadyBirdTargeting()) || gravity > 0;
}

bool SessionAssistant::CanIBattle() const {
  return isPlaying && animate == 0 && matching == 0 && gravity == 0 && !LadyBirdTargeting();
}

bool SessionAssistant::CanIWait() const { return CanIBattle(); }

eng::Random& SessionAssistant::BoardRandom() { return eng::World::Current()->gameplayRandom(); }

eng::Random& SessionAssistant::EffectRandom() { return eng::World::Current()->cosmeticRandom(); }

}  // namespace game
