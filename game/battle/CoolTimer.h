#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <functional>

namespace game {

// One cool-down count-up on the shared Timer object; it destroys itself when done. It stands
// while paused, during ladybird targeting and while the battle holds the board, and runs at
// double speed in auto play.
class CoolTimer : public eng::Component {
 public:
  bool pause = false;

  // Starts counting from 0 towards `time` seconds; a running count restarts from 0. A length
  // of 0 completes before this returns.
  void CountDown(float time, std::function<void()> onComplete);
  void Pause() { pause = true; }
  void Resume() { pause = false; }
  // Destroys the timer at once; its completion is never called.
  void Kill();

  float remainTime() const;
  float elapsed() const { return _prosessTime; }
  float length() const { return _time; }
  bool IsCounting() const { return routine.IsRunning(); }

 private:
  eng::Routine CountRoutine();
  void Complete();
  // How fast the cool-down runs this frame: 0 stands, 2 in auto play.
  static float Speed();

  std::function<void()> _onComplete;
  float _time = 0;
  float _prosessTime = 0;
  eng::RoutineHandle routine;
};

}  // namespace game
