#pragma once

#include "game/session/LevelProfile.h"

#include <map>
#include <string>

namespace levelgen {

// The stage table's limits for one level.
struct StageLimits {
  int timeLimit = 120;
  int turnLimit = 24;
};

inline constexpr int kFirstGenerated = 76;
inline constexpr int kLastLevel = 525;
inline constexpr unsigned kSeed = 20260613;

// The layout of one generated level; the same number and limits always give the same board.
game::LevelProfile Generate(int level, const StageLimits& limits);

// The stage table's limits by level, from <assets>/ItemInfo/morvanestagesetup.json.
std::map<int, StageLimits> ReadStageLimits(const std::string& assets, std::string& error);

}  // namespace levelgen
