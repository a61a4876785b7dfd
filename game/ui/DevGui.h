#pragma once

#include <functional>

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
  // Other tools draw through a callback, kept until the owner takes it off (with Detach).
  static void AddTool(const void* owner, std::function<void()> draw);
  static void RemoveTool(const void* owner);
  // Called by a tool while it draws a window that takes presses (GUI pixels, top left
  // origin). A press that begins there next frame reaches the tools only, not the game.
  static void CatchPresses(float x, float y, float width, float height);
  // Whether a press at the screen point (bottom left origin) falls on such a window.
  static bool Covers(float screenX, float screenY);
};

}  // namespace game
