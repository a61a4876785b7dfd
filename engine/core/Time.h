#pragma once

#include <cstdint>

namespace eng {

// Where the frame loop is; routines use it to decide in which pass a wait ends.
enum class FramePhase : uint8_t {
  Idle,  // between frames
  Input,
  Update,
  Routines,
  LateUpdate,
  Animate,  // tweens and clip sampling
  Render,
  EndOfFrame,
  Destroy,
};

// Frame timing, read through World::time(). Only the world writes it.
struct FrameTime {
  float deltaTime = 0;           // scaled seconds of this frame
  float unscaledDeltaTime = 0;   // real seconds of this frame
  double time = 0;               // scaled seconds since start, at the start of this frame
  double unscaledTime = 0;       // unscaled seconds since start
  int64_t frameCount = 0;        // frames started so far; the first frame is 1
  float timeScale = 1;           // 0 pauses scaled time
  FramePhase phase = FramePhase::Idle;
};

}  // namespace eng
