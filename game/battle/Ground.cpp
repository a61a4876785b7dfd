/*
 * Answers where a unit starts, leaves and faces from the anchors set on the component, with a
 * default value for an unset one.
 */
#include "game/battle/Ground.h"

#include "engine/core/Transform.h"

namespace game {

eng::Ref<Ground> Ground::ins;

namespace {
eng::Vector3 At(const eng::Ref<eng::Transform>& t) { return t ? t->position() : eng::Vector3{}; }
}  // namespace

void Ground::Awake() {
  ins = this;
  tn = &transform();
}

eng::Vector3 Ground::GetStartPosition(UnitType type) const {
  return type == UnitType::Enemy ? At(tnBossStart) : At(tnHeroStart);
}

eng::Vector3 Ground::GetOutPosition(UnitType type) const {
  // Any type but Player leaves by the boss exit, and GetStartRotation splits the sides the same
  // way.
  return type == UnitType::Player ? At(tnHeroOut) : At(tnBossOut);
}

eng::Quaternion Ground::GetStartRotation(UnitType type) const {
  const auto& t = type == UnitType::Player ? tnHeroStart : tnBossStart;
  return t ? t->localRotation() : eng::Quaternion{};
}

}  // namespace game
