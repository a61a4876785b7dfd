#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

namespace game {

class Chip;

// Base of the power-up kinds, by which the session finds them.
class IBomb : public eng::Component {
 public:
  // Adds what this power-up's blast takes with it.
  virtual void GetDangeredChips(std::vector<eng::Ref<Chip>>& /*stack*/) {}
};

}  // namespace game
