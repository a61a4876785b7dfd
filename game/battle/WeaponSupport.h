#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <string>

namespace game::Tavrinol {

enum class WeaponType : int32_t {
  LongSword_1 = 0,
  Claymore_2 = 1,
  Lance_3 = 2,
  TwoSword_4 = 3,
  TwoDagger_5 = 4,
  Gun_6 = 5,
  MagicBook_7 = 6,
  Staff_8 = 7,
  Rod_9 = 8,
  Monster_99 = 9,
};

// Sits on every weapon template: what kind of weapon it is and what it shoots.
class WeaponSupport : public eng::ClonableComponent<WeaponSupport> {
 public:
  WeaponType type = WeaponType::LongSword_1;
  // The projectile template's name; empty for a weapon that strikes in melee.
  std::string objectName;

  WeaponType Type() const { return type; }
  const std::string& ObjectName() const { return objectName; }
};

}  // namespace game::Tavrinol
