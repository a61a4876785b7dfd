#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/battle/BattleTypes.h"

namespace game {

// The level's battle field: where each side stands to fight and where it leaves to.
class Ground : public eng::Component {
 public:
  static eng::Ref<Ground> ins;

  eng::Ref<eng::Transform> tn;
  eng::Ref<eng::Transform> tnHeroStart;
  eng::Ref<eng::Transform> tnHeroOut;
  eng::Ref<eng::Transform> tnBossStart;
  eng::Ref<eng::Transform> tnBossOut;

  // Heroes (and any type but Enemy) stand at the hero anchor.
  eng::Vector3 GetStartPosition(UnitType type) const;
  eng::Vector3 GetOutPosition(UnitType type) const;
  // The start anchor's local rotation of that side.
  eng::Quaternion GetStartRotation(UnitType type) const;

 protected:
  void Awake() override;
};

}  // namespace game
