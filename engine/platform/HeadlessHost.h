#pragma once

#include "engine/core/World.h"

#include <cstdint>
#include <filesystem>
#include <functional>

namespace eng {

struct HeadlessOptions {
  float step = 1.0f / 60.0f;  // seconds of every frame
  uint64_t seed = 1;
  std::filesystem::path assetsRoot = MORVANE_ASSETS_DIR;
};
// Settings stay in memory and the clock is the system's unless a test sets them:
// world().SetDataDir(dir), world().SetClock(clock).

// Runs a world without a window: a fixed time step, a seeded random source and input
// that tests inject. Every wait is bounded in frames, so no test can hang.
class HeadlessHost {
 public:
  explicit HeadlessHost(HeadlessOptions options = {});

  World& world() { return world_; }
  Input& input() { return world_.input(); }
  float step() const { return step_; }

  void StepFrame() { world_.Frame(step_); }
  void StepFrames(int n) {
    for (int i = 0; i < n; ++i) StepFrame();
  }
  // Steps until the predicate holds (checked before the first step and after each) or
  // maxFrames have run. True when it held; framesRun() tells how many frames it took.
  bool UpdateUntil(int maxFrames, const std::function<bool()>& predicate);
  int framesRun() const { return framesRun_; }

 private:
  float step_;
  World world_;
  int framesRun_ = 0;
};

}  // namespace eng
