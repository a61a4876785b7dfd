// Writes the generated level layouts (levels 76 on), or checks that the committed ones
// are what the generator makes.
#include "game/session/LevelFile.h"
#include "tools/levelgen/LevelGen.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

// Builds each layout in memory first, so writing and --check share the same generated text and
// differ only in what they do with it.
int main(int argc, char** argv) {
  CLI::App app{"Generates the level layouts from level 76 on"};
  std::string assets = MORVANE_ASSETS_DIR;
  bool check = false;
  app.add_option("assets", assets, "Folder that holds ItemInfo/ and levels/")->check(CLI::ExistingDirectory);
  app.add_flag("--check", check, "Only compare with the committed files; exit 1 when any differs");
  CLI11_PARSE(app, argc, argv);

  std::string error;
  auto limits = levelgen::ReadStageLimits(assets, error);
  if (!error.empty()) {
    std::fprintf(stderr, "levelgen: %s\n", error.c_str());
    return 1;
  }
  std::filesystem::path dir = std::filesystem::path(assets) / "levels";
  int stale = 0;
  for (int n = levelgen::kFirstGenerated; n <= levelgen::kLastLevel; ++n) {
    // Indexing the map adds a default entry for a level the stage table lacks, so such a level is
    // generated with 120 and 24 as its limits.
    std::string text = game::LevelFile::Write(levelgen::Generate(n, limits[n]));
    std::filesystem::path file = dir / game::LevelFile::FileName(n);
    if (check) {
      // Binary mode on both the read and the write keeps line endings untouched, so the comparison
      // is byte for byte.
      std::ifstream in(file, std::ios::binary);
      std::stringstream have;
      have << in.rdbuf();
      // A file that cannot be opened counts as stale too. The loop goes on, so one run names each
      // differing layout.
      if (!in || have.str() != text) {
        std::fprintf(stderr, "levelgen: %s is not what the generator makes\n", file.string().c_str());
        ++stale;
      }
      continue;
    }
    std::ofstream out(file, std::ios::binary);
    out << text;
    if (!out) {
      std::fprintf(stderr, "levelgen: cannot write %s\n", file.string().c_str());
      // Stops at the first failure; layouts written earlier in the loop stay on disk.
      return 1;
    }
  }
  // Only --check raises this count, so a writing run passes straight through.
  if (stale) {
    std::fprintf(stderr, "levelgen: %d layout(s) out of date; run levelgen %s\n", stale, assets.c_str());
    return 1;
  }
  std::printf("levelgen: levels %d to %d %s\n", levelgen::kFirstGenerated, levelgen::kLastLevel,
              check ? "are current" : "written");
  return 0;
}
