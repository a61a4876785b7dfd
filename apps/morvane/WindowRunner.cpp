/*
 * Plays the game in a window on a world of its own. The world is set up and the start scene
 * checked first, then the window opens, and only then does the first scene load. Once the window
 * is closed, the exit code is the one the game left in its app state.
 */
#include "apps/morvane/WindowRunner.h"

#include "apps/morvane/CommandLine.h"
#include "engine/host/WindowHost.h"
#include "engine/log/Log.h"
#include "game/app/LevelShortcut.h"

#include <cstdio>
#include <cstdlib>

namespace morvane {

int RunWindow(const RunOptions& options, const std::function<void(eng::World&)>& setup) {
  eng::WorldOptions wo;
  wo.seed = options.seed;
  eng::World world(wo);
  world.SetDataDir(options.dataDir);
  world.app().systemLanguage = eng::DetectSystemLanguage([](const char* k) { return std::getenv(k); });
  // Setup only registers builders, so a bad --scene is refused before a window opens.
  if (setup) setup(world);
  if (!FirstSceneKnown(world, options.firstScene)) return kBadCommandLine;
  // Declared after the world it works on, so it is destroyed before that world.
  eng::WindowHost host(world);
  if (!host.Ok()) {
    std::fprintf(stderr, "morvane: cannot open a window: %s; try --headless\n", host.error().c_str());
    return 1;
  }
  if (options.level) game::LevelShortcut::Create(world, *options.level);
  world.scenes().LoadScene(options.firstScene);
  int64_t ran = host.Run();
  eng::LogInfo("window closed after {} frames", ran);
  return world.app().exitCode();
}

}  // namespace morvane
