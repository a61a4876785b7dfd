#pragma once

namespace eng {
class World;
}

namespace game {

// The immediate-mode layer the developer tools draw with. It exists only while a scene
// holds a console or a test-button row: each frame, after the world is drawn, it feeds the
// pointer to the GUI, lets every live tool draw, and paints the result over the frame.
class DevGui {
 public:
  // Called by a tool when it wakes; the first call in a world sets the layer up.
  static void Attach(eng::World& world);
  // Called by a tool when it goes; the last one takes the layer down.
  static void Detach(eng::World& world);
  static bool Active();
};

}  // namespace game
