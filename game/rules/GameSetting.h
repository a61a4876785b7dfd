#pragma once

namespace game {

// The stage the player chose to play, as level and as code; -1 when none.
class GameSetting {
 public:
  static constexpr const char* GameVersion = "1.0.0";

  static int pSelectLevel;
  static int pSelectStageIdx;

  static int selectedLevel() { return pSelectLevel; }
  static int selectedStageIdxA() { return pSelectStageIdx; }

  // The level must have a stage row.
  static void SetLevel(int level);
  // The code must have a stage row.
  static void SetStageIdx(int stageIdx);
  // Back to no stage, for a fresh start.
  static void Reset();
};

}  // namespace game
