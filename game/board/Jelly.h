#pragma once

#include "engine/core/Routine.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace eng {
class Animation;
class SpriteRenderer;
}  // namespace eng

namespace game {

class Slot;

// Lies under a cell and loses one layer each time a piece is cleared on it.
class Jelly : public eng::Component {
 public:
  int level = 1;
  std::vector<std::string> sprites;  // index level - 1
  eng::Ref<eng::SpriteRenderer> sr;
  bool destroying = false;
  eng::Ref<eng::Animation> anim;
  std::string crush_effect;

  // Takes one layer off; the last one breaks the jelly.
  void JellyCrush();
  // The jelly value of a cell for rating moves.
  static int GetPotention(const Slot& slot);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ShowLevel();
  eng::Routine DestroyRoutine();
};

}  // namespace game
