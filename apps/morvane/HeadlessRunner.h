#pragma once

#include "engine/core/World.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace morvane {

struct RunOptions {
  int64_t frames = 600;
  uint64_t seed = 1;
  std::filesystem::path dataDir;
  std::string firstScene = "Main";
  std::filesystem::path screenshot;  // headless: the last frame is saved here as a PNG
};

// Runs the game without a window for a number of frames at the fixed step, then quits the
// way the app does (quit notification, settings saved). `setup` registers scenes and
// templates before the first scene loads. Returns the process exit code.
int RunHeadless(const RunOptions& options, const std::function<void(eng::World&)>& setup);

}  // namespace morvane
