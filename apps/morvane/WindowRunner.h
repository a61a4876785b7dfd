#pragma once

#include "apps/morvane/HeadlessRunner.h"

namespace morvane {

// Runs the game in a window in real time until the player closes it or the game quits.
// Returns the process exit code.
int RunWindow(const RunOptions& options, const std::function<void(eng::World&)>& setup);

}  // namespace morvane
