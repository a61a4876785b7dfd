/*
 * Drives the game frame by frame without a window and turns the outcome into an exit code.
 * RunHeadless prepares the world, checks the start scene, and then either hands over to RunBot or
 * steps the frames itself. Both take the screenshot before the quit notification but report its
 * failure after it, so a failed write still gets a normal quit.
 */
#include "apps/morvane/HeadlessRunner.h"

#include "apps/morvane/CommandLine.h"
#include "engine/host/Presentation.h"
#include "engine/log/Log.h"
#include "engine/platform/HeadlessHost.h"
#include "game/app/LevelShortcut.h"
#include "game/session/BotPlayer.h"
#include "game/shop/ScriptedBuy.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace morvane {

namespace {

// The bot plays on a record of its own: with no data folder nothing is read or written.
int RunBot(eng::HeadlessHost& host, const RunOptions& options) {
  eng::World& world = host.world();
  eng::Ref<game::BotPlayer> bot = game::BotPlayer::Begin(world, *options.level);
  world.scenes().LoadScene(options.firstScene);
  while (bot && !bot->done() && !world.app().quitRequested()) host.StepFrame();
  // A run that ended before the bot was done must not exit with 0: the game's own non-zero code is
  // kept, and 1 stands in for a zero.
  if (!bot || !bot->done()) return world.app().exitCode() != 0 ? world.app().exitCode() : 1;
  // An empty path counts as success, so the failure branch below is reached only when a shot was
  // asked for.
  bool shot = options.screenshot.empty() || eng::Presentation::Of(world).SaveScreenshot(options.screenshot.string());
  std::printf("%s\n", bot->Line().c_str());
  world.NotifyApplicationQuit();
  if (!shot) {
    std::fprintf(stderr, "morvane: cannot write the screenshot %s\n", options.screenshot.c_str());
    return 1;
  }
  // A lost level still exits with 0, since the bot did reach an outcome.
  return bot->outcome == game::BotPlayer::Outcome::Stuck ? 1 : 0;
}

}  // namespace

int RunHeadless(const RunOptions& options, const std::function<void(eng::World&)>& setup) {
  eng::HeadlessOptions ho;
  ho.seed = options.seed;
  eng::HeadlessHost host(ho);
  eng::World& world = host.world();
  world.SetDataDir(options.bot ? std::filesystem::path() : options.dataDir);
  world.app().systemLanguage = eng::DetectSystemLanguage([](const char* k) { return std::getenv(k); });
  if (setup) setup(world);
  if (!FirstSceneKnown(world, options.firstScene)) return kBadCommandLine;
  if (options.bot && options.level) return RunBot(host, options);
  if (options.level) game::LevelShortcut::Create(world, *options.level);
  world.scenes().LoadScene(options.firstScene);

  std::optional<game::ScriptedBuy> buy;
  if (options.buyCode) buy.emplace(*options.buyCode);
  int64_t ran = 0;
  // A quit request ends the loop early, so the count printed below can be lower than
  // options.frames.
  while (ran < options.frames && !world.app().quitRequested()) {
    host.StepFrame();
    ++ran;
    // Stepped after the frame, so it acts on the state that frame left behind.
    if (buy) buy->Step();
  }
  bool shot = options.screenshot.empty() || eng::Presentation::Of(world).SaveScreenshot(options.screenshot.string());
  // Reported before the quit save, which is what the wallet shows from then on.
  if (buy) std::printf("morvane: %s\n", buy->Report().c_str());
  world.NotifyApplicationQuit();
  std::printf("morvane: ran %lld frames (%.2f s of game time) with seed %llu\n", static_cast<long long>(ran),
              world.time().time, static_cast<unsigned long long>(options.seed));
  if (!shot) {
    std::fprintf(stderr, "morvane: cannot write the screenshot %s\n", options.screenshot.c_str());
    return 1;
  }
  // Read only after the quit notification, because a save that fails there still has to show in
  // the exit code.
  if (world.app().exitCode() != 0) return world.app().exitCode();
  return buy && !buy->bought() ? 1 : 0;
}

}  // namespace morvane
