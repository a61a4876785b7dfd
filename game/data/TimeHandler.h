#pragma once

#include "engine/core/Component.h"

namespace game {

// One user's hold on the pause counter. While any handler pauses, the global time scale is
// 0 and every routine waiting on scaled time stands still.
class TimeHandler : public eng::Component {
 public:
  // A new handler on the object; each user keeps its own.
  static TimeHandler* Get(eng::GameObject& go);

  bool pause() const { return pPause; }
  // A new value adds or removes this handler's pause; the value it already has does nothing.
  void set_pause(bool value);

  // Raises or lowers the count; the time scale goes to 0 when it becomes 1 and back to 1
  // when it becomes 0. A release with no pause held is logged and ignored.
  static void Pause(bool pause);
  static int pauseCount();

 protected:
  // A hidden (or destroyed) handler lets go of its pause.
  void OnDisable() override { set_pause(false); }

 private:
  bool pPause = false;
};

}  // namespace game
