#include "apps/morvane/HeadlessRunner.h"

#include "apps/morvane/CommandLine.h"
#include "engine/host/Presentation.h"
#include "engine/log/Log.h"
#include "engine/platform/HeadlessHost.h"

#include <cstdio>
#include <cstdlib>

namespace morvane {

int RunHeadless(const RunOptions& options, const std::function<void(eng::World&)>& setup) {
  eng::HeadlessOptions ho;
  ho.seed = options.seed;
  eng::HeadlessHost host(ho);
  eng::World& world = host.world();
  world.SetDataDir(options.dataDir);
  world.app().systemLanguage = eng::DetectSystemLanguage([](const char* k) { return std::getenv(k); });
  if (setup) setup(world);
  if (!FirstSceneKnown(world, options.firstScene)) return kBadCommandLine;
  world.scenes().LoadScene(options.firstScene);

  int64_t ran = 0;
  while (ran < options.frames && !world.app().quitRequested()) {
    host.StepFrame();
    ++ran;
  }
  bool shot = options.screenshot.empty() || eng::Presentation::Of(world).SaveScreenshot(options.screenshot.string());
  world.NotifyApplicationQuit();
  std::printf("morvane: ran %lld frames (%.2f s of game time) with seed %llu\n", static_cast<long long>(ran),
              world.time().time, static_cast<unsigned long long>(options.seed));
  if (!shot) {
    std::fprintf(stderr, "morvane: cannot write the screenshot %s\n", options.screenshot.c_str());
    return 1;
  }
  return world.app().exitCode();
}

}  // namespace morvane
