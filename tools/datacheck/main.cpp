// Checks the data tables: every table loads, references resolve, level tables reach the cap,
// translations are filled and keep their placeholders, codes follow the rules.
#include "content/battle/AttackClips.h"
#include "tools/datacheck/ClipCheck.h"
#include "tools/datacheck/DataCheck.h"
#include "tools/datacheck/LayoutCheck.h"

#include "game/session/PowerUpTables.h"

#include <CLI/CLI.hpp>

#include <cstdio>

// Runs the table, layout and clip checks one after another, whatever the earlier ones found.
// Findings go to standard error and the success line to standard output, so the exit code and the
// streams agree.
int main(int argc, char** argv) {
  CLI::App app{"Checks the game's data tables"};
  std::string assets = MORVANE_ASSETS_DIR;
  app.add_option("assets", assets, "Folder that holds ItemInfo/")->check(CLI::ExistingDirectory);
  // Returns from main here on --help or a bad argument, before any table is read.
  CLI11_PARSE(app, argc, argv);
  auto findings = datacheck::CheckSource(game::DirectoryTextSource(assets));
  game::PowerUpTables powerUps;
  // Adds at most one finding, and must run before the loop below prints the list.
  if (auto error = game::LoadPowerUpTables(game::DirectoryTextSource(assets), powerUps)) findings.push_back(*error);
  for (const auto& f : findings) std::fprintf(stderr, "datacheck: %s\n", f.Message().c_str());
  // A stage count of 0 makes CheckLayouts report no missing levels, but every file numbered above
  // 0 as having no stage.
  auto layouts = datacheck::CheckLayouts(assets, datacheck::StageCount(assets));
  for (const auto& f : layouts) std::fprintf(stderr, "datacheck: %s\n", f.c_str());
  auto clips = datacheck::CheckAttackClips(content::AttackClipTable());
  for (const auto& f : clips) std::fprintf(stderr, "datacheck: %s\n", f.c_str());
  if (!findings.empty() || !layouts.empty() || !clips.empty()) {
    std::fprintf(stderr, "datacheck: %zu problem(s) in %s\n", findings.size() + layouts.size() + clips.size(),
                 assets.c_str());
    return 1;
  }
  std::printf("datacheck: every table, level layout and attack clip in %s loads and checks out\n", assets.c_str());
  return 0;
}
