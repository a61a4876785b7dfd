/*
 * Reads the command line, checks it, and starts the windowed or the headless runner. Single values
 * are checked by validators during the parse, combinations of options by hand after it, and a
 * refusal goes through Usage to get its exit code. What passes is copied into RunOptions. The
 * world does not exist yet at this point, so scene registration is handed over as a callback that
 * the runner calls.
 */
#include "apps/morvane/CommandLine.h"
#include "apps/morvane/HeadlessRunner.h"
#include "apps/morvane/WindowRunner.h"
#include "content/lobby/LobbyScenes.h"
#include "content/sample/SampleScene.h"
#include "engine/log/Log.h"
#include "engine/platform/AppFacts.h"
#include "engine/store/SandboxStore.h"
#include "game/shop/DesktopStore.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

using morvane::Usage;

int main(int argc, char** argv) {
  // Log lines share stderr with option errors; stdout keeps the run's own output.
  eng::LogToStderr();
  CLI::App app{"Morvane: a match-three puzzle role-playing game"};
  bool headless = false;
  // Repeats the default in RunOptions, which is overwritten below in any case; the value that
  // takes effect is this one.
  int64_t frames = 600;
  int64_t seed = 1;
  std::string dataDir =
      eng::DefaultDataDir([](const char* k) { return std::getenv(k); }, "morvane").string();
  app.set_version_flag("--version", std::string("morvane ") + MORVANE_VERSION);
  app.add_flag("--headless", headless, "Run without a window, with a fixed time step of 1/60 s");
  // Both ends of the range are included, so 1 frame is accepted and 0 is refused.
  app.add_option("--frames", frames, "Frames to run in headless mode")
      ->check(morvane::WholeNumber(1, int64_t{1} << 40))
      ->capture_default_str();
  // A signed target with a range: an unsigned one would take "-4" as a huge seed.
  app.add_option("--seed", seed, "Seed of the random source")
      ->check(morvane::WholeNumber(0, INT64_MAX))
      ->capture_default_str();
  // capture_default_str copies the variable's present value into the help text, so the default
  // folder has to be worked out before this call.
  app.add_option("--data-dir", dataDir, "Folder for the save file and settings")->capture_default_str();
  std::string store = "decline";
  app.add_option("--store", store, "Headless answer of the sandbox store to a purchase")
      ->check(CLI::IsMember({"approve", "decline", "never"}))
      ->capture_default_str();
  std::string scene = "Main";
  std::string screenshot;
  bool dev = false;
  app.add_flag("--dev", dev, "Place the developer console and test buttons in the lobby, and the board tools in a level");
  app.add_option("--scene", scene,
                 "Scene to start in (\"Sample\" shows the engine's sample scene; \"Game\" goes through the "
                 "lobby's start-up first)")
      ->capture_default_str();
  // Stays empty unless the option is given, which lets the checks below tell a missing level from
  // a chosen one.
  std::optional<int> level;
  app.add_option("--level", level, "With --scene Game: once the lobby is up, play level N as its Play button would")
      ->check(morvane::WholeNumber(1, 999))
      ->option_text("N");
  app.add_option("--screenshot", screenshot, "Headless mode: save the last frame as a PNG file")
      ->check(morvane::PngFileName());
  bool bot = false;
  app.add_flag("--bot", bot,
               "Headless mode with --scene Game --level N: a bot plays level N on a new record of its own, which "
               "is not saved; it declines every offer and prints 'level N: win|loss, score S, F frames, T s' "
               "(T in game seconds); exit 1 when the level neither wins nor loses within 20 minutes of game time");
  // 0 is a valid code, so absence needs an empty optional and cannot be marked by a zero.
  std::optional<int> buy;
  app.add_option("--buy", buy,
                 "Headless mode: once the lobby is up, buy the cash-shop entry CODE (0-3 from the sandbox "
                 "store, which answers as --store says; 4-6 exchanges); exit 1 when it is not bought")
      ->option_text("CODE");
  // Requests for help and for the version also arrive as exceptions. Their types derive from
  // ParseError, so they must be caught before it, or --help would be reported as a bad command
  // line. app.exit prints the text asked for and returns 0.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    return Usage(e.what());
  }
  // The order of these checks decides which complaint is seen. With --headless --bot --level 3 and
  // no --scene, scene is still "Main", so the message names --bot and the later --level check is
  // not reached.
  if (bot && !headless) return Usage("--bot: only with --headless");
  if (bot && scene != "Game") return Usage("--bot: only with --scene Game");
  if (bot && !level) return Usage("--bot: the level to play is missing (--level N)");
  if (bot && buy) return Usage("--bot: not with --buy");
  if (dataDir.empty()) return Usage("--data-dir: the folder name is empty");
  std::error_code ec;
  // A bot's run touches no folder: its record is its own and nothing is written.
  if (!bot) std::filesystem::create_directories(dataDir, ec);
  // is_directory writes to ec too, but runs only when ec is clear, so an error from creating the
  // folder survives for the message. When ec stays clear, the message ends without a reason.
  if (!bot && (ec || !std::filesystem::is_directory(dataDir, ec)))
    return Usage("--data-dir " + dataDir + ": cannot use it as a folder" + (ec ? ": " + ec.message() : ""));

  if (!screenshot.empty() && !headless) return Usage("--screenshot: only with --headless");
  if (buy && !headless) return Usage("--buy: only with --headless");
  if (level && scene != "Game") return Usage("--level: only with --scene Game");
  // No money moves on the desktop: the sandbox store asks the player in a dialog, or, with no
  // window, answers as --store says.
  std::shared_ptr<eng::PurchasePrompt> prompt;
  // IsMember has already limited --store to its three words, so the parsed answer is dereferenced
  // untested. A bot run ignores --store and declines.
  if (headless)
    prompt = std::make_shared<eng::FixedPurchasePrompt>(*eng::ParseSandboxAnswer(bot ? "decline" : store));
  else
    prompt = std::make_shared<eng::DialogPurchasePrompt>();
  game::ConfigureDesktopStore(dataDir, prompt);
  morvane::RunOptions options;
  options.firstScene = scene;
  options.screenshot = screenshot;
  options.frames = frames;
  // The validator's lower bound of 0 means this cast cannot change the value.
  options.seed = static_cast<uint64_t>(seed);
  options.dataDir = dataDir;
  options.buyCode = buy;
  options.level = level;
  options.bot = bot;
  // Content registers its scenes and templates here; the engine's sample scene is always there.
  auto setup = [dev](eng::World& world) {
    sample::RegisterSampleScene(world);
    content::RegisterLobbyScenes(world, dev);
  };
  return headless ? morvane::RunHeadless(options, setup) : morvane::RunWindow(options, setup);
}
