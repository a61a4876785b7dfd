#pragma once

#include "engine/core/World.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace morvane {

struct RunOptions {
  int64_t frames = 600;
  uint64_t seed = 1;
  std::filesystem::path dataDir;
  std::string firstScene = "Main";
  std::filesystem::path screenshot;  // headless: the last frame is saved here as a PNG
  std::optional<int> buyCode;        // headless: the shop entry bought once the lobby is up
  std::optional<int> level;          // the level played once the lobby is up
  bool bot = false;                  // a bot plays the level to its end, on a record that is not saved
};

// Runs the game without a window for a number of frames at the fixed step, then quits the
// way the app does (quit notification, settings saved). `setup` registers scenes and
// templates before the first scene loads. Returns the process exit code: 1 also when the
// save at quit failed or the shop entry asked for was not bought. With a bot the run lasts
// until the level ends, prints the bot's one line and returns 1 when the level was stuck.
int RunHeadless(const RunOptions& options, const std::function<void(eng::World&)>& setup);

}  // namespace morvane
