#pragma once

#include "engine/core/Input.h"
#include "engine/core/Object.h"

#include <functional>
#include <map>

namespace eng {

class GameObject;
class World;

// The one widget event dispatcher. Every frame it takes the frame's pointer events, finds
// the top collider under each (through the cameras that send events: highest camera
// depth first, then panel depth, then widget depth, then nearest) and sends the object
// "OnPress" (bool), "OnDrag" (Vector2 delta, passed up to the first parent that takes it)
// and "OnClick" by name. While the input-block predicate holds, every event is dropped and
// a press in progress is forgotten.
class UiEvents {
 public:
  void SetInputBlock(std::function<bool()> blocked) { blocked_ = std::move(blocked); }
  bool IsBlocked() const { return blocked_ && blocked_(); }
  // Movement (virtual pixels) past which a press becomes a drag and no longer clicks.
  float dragThreshold = 20;

  void Process(World& world);
  // The object that would take a press at the screen point, or null.
  GameObject* HitTest(World& world, Vector2 screen) const;
  // The object currently pressed by the pointer, if any.
  GameObject* Pressed(int pointer = 0) const;

 private:
  struct Press {
    Ref<GameObject> target;
    Vector2 start, last;
    bool dragged = false;
  };
  void SendDrag(World& world, GameObject& target, Vector2 delta);

  std::function<bool()> blocked_;
  std::map<int, Press> presses_;
};

}  // namespace eng
