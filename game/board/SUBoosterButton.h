#pragma once

namespace eng {
class Transform;
}

namespace game {

// The start-up booster buttons under the board. None are made yet: the boosters come later.
class SUBoosterButton {
 public:
  static void Generate(eng::Transform* /*folder*/) {}
};

}  // namespace game
