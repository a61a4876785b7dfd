#pragma once

#include "game/data/DataError.h"
#include "game/data/TableLoader.h"
#include "game/session/SessionRecords.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

// The board's editor lists: which shapes make which power-up, the power-ups, and the pairs of
// special kinds that mix. Kept as tables under Board/ in the assets.
struct PowerUpTables {
  static constexpr const char* kCombinations = "Board/combinations";
  static constexpr const char* kPowerUps = "Board/powerups";
  static constexpr const char* kMixes = "Board/mixes";
  // The operations a mix row may name.
  static const std::vector<std::string> kMixFunctions;

  std::vector<Combinations> combinations;
  std::vector<PowerUps> powerups;
  std::vector<Mix> mixes;
};

// Reads the three tables and checks what the board relies on: every combination names a
// power-up row, every mix names one of the operations, layout codes are unique and above 0.
// On the first fault it stops and returns it; `out` is then left empty.
std::optional<DataError> LoadPowerUpTables(const TextSource& source, PowerUpTables& out);

// Reads the game's tables once per world; the fault, if they do not load.
std::optional<DataError> InitPowerUpTables();
// The game's tables (read on first use); null after a fault, which is logged once.
const PowerUpTables* GamePowerUpTables();

}  // namespace game
