/*
 * Collects layout problems as plain messages and keeps going after each one, so a single run
 * reports as much as it can. StageCount supplies the number of levels that CheckLayouts expects.
 * Missing numbers are reported first, then each listed file is read, its teleports are followed
 * and its first chips are rolled. A file that fails to read gets one message and skips the
 * remaining checks.
 */
#include "tools/datacheck/LayoutCheck.h"

#include "engine/core/Random.h"
#include "game/session/Field.h"
#include "game/session/LevelFile.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace datacheck {

std::vector<std::string> CheckLayouts(const std::filesystem::path& assets, int levels) {
  std::vector<std::string> out;
  std::string listError;
  auto files = game::LevelFile::List(assets / "levels", &listError);
  if (!listError.empty()) out.push_back(listError);
  for (int n = 1; n <= levels; ++n)
    if (!files.count(n)) out.push_back("levels/" + game::LevelFile::FileName(n) + ": missing");
  for (const auto& [n, path] : files) {
    const std::string where = "levels/" + path.filename().string();
    if (n > levels) out.push_back(where + ": no stage has this number (" + std::to_string(levels) + " stages)");
    auto read = game::LevelFile::ReadFile(path);
    if (!read) {
      out.push_back(read.error);
      continue;
    }
    const game::LevelProfile& p = *read.profile;
    if (p.level != n)
      out.push_back(where + ": key 'level': " + std::to_string(p.level) + " is not the file's number " +
                    std::to_string(n));
    for (int r = 0; r < p.height; ++r)
      for (int x = 0; x < p.width; ++x) {
        int id = p.GetTeleport(x, r);
        if (id <= 0 || !p.GetSlot(x, r)) continue;
        // Ids count from 1 along rows of 12, whatever the board's width. Id 30 gives row 29 / 12 =
        // 2 and column 30 - 24 - 1 = 5.
        int tr = (id - 1) / 12, tx = id - 12 * tr - 1;
        if (tx >= p.width || tr >= p.height || !p.GetSlot(tx, tr))
          out.push_back(where + ": key 'teleport', cell (" + std::to_string(x) + ", row " + std::to_string(r) +
                        "): target " + std::to_string(id) + " is not a cell of the board");
      }
    // A few seeds: the roll must never corner itself on a shipped layout.
    for (uint64_t seed = 1; seed <= 3; ++seed) {
      game::Field f = game::Field::FromProfile(p);
      f.level = n;
      eng::Random rnd(seed);
      if (auto err = f.FirstChipGeneration(rnd)) {
        out.push_back(where + ": key 'chip': " + *err);
        // One failing seed is enough; further seeds would repeat the finding for the same file.
        break;
      }
    }
  }
  return out;
}

int StageCount(const std::filesystem::path& assets) {
  std::ifstream in(assets / "ItemInfo" / "morvanestagesetup.json");
  // With exceptions off, a missing or malformed file parses to a discarded value, which is not an
  // array and so counts as 0.
  nlohmann::json rows = nlohmann::json::parse(in, nullptr, false);
  return rows.is_array() ? static_cast<int>(rows.size()) : 0;
}

}  // namespace datacheck
