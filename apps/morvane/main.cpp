#include "engine/log/Log.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::filesystem::path DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "morvane";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "morvane";
  return std::filesystem::current_path() / "morvane-data";
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Morvane: a match-three puzzle role-playing game"};
  bool headless = false;
  int64_t frames = 600;
  uint64_t seed = 1;
  std::string dataDir = DefaultDataDir().string();
  app.set_version_flag("--version", std::string("morvane ") + MORVANE_VERSION);
  app.add_flag("--headless", headless, "Run without a window, with a fixed time step");
  app.add_option("--frames", frames, "Frames to run in headless mode")->check(CLI::Range(int64_t{1}, int64_t{1} << 40));
  app.add_option("--seed", seed, "Seed of the random source");
  app.add_option("--data-dir", dataDir, "Folder for the save file and settings");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::Success& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "morvane: %s\n", e.what());
    return 2;
  }
  eng::LogInfo("morvane {} (headless: {}, frames: {}, seed: {}, data: {})", MORVANE_VERSION, headless, frames, seed,
               dataDir);
  return 0;
}
