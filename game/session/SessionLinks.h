#pragma once

#include "engine/core/Math.h"
#include "game/session/LevelProfile.h"

#include <string>

namespace eng {
class World;
}

namespace game {

class SessionAssistant;
class Slot;
struct ItemStage;

// What the session asks of the rest of the level: the board's input and swaps, the level
// display, the side routines, the ladybird flight and the way back to the lobby: one seam, so
// the session's own logic can be tested without them.
class SessionLinks {
 public:
  // The row of the stage being played; null when no stage is chosen.
  static const ItemStage* Selected();
  static int CountBlocks(eng::World& world);
  static int CountJelly(eng::World& world);

  // Player swaps allowed at all (off once the outcome is decided).
  static void AllowPlayerSwaps(bool on);
  // The board's touch input on or off (off while a ladybird is aimed).
  static void SetBoardInput(bool on);
  // Hints, the dead-board check, the match search and weed growth.
  static void StartSideRoutines(SessionAssistant& session);
  // After the battle has started: the enemy timer reset and paused, the battle music,
  // swaps locked, the curtain closed.
  static void AfterBattleStart();
  // The mission description has closed: the timer runs and swaps unlock.
  static void PlayBegins();

  // The menu bar and the limit panel (the hero icon bar and the enemy gauges join here).
  static void ShowLevelDisplay(Limitation limit);
  // The board backdrop, last of the level display.
  static void ShowBackdrop();
  static void UpdateTurnInfo(bool pulse);
  static void Shot(const std::string& sound);
  static void Toast(const std::string& text);

  static void SendLadybird(Slot* target);
  static int LiveLadybirds();
  static void StopAutoPlay();
  static void RemoveField();
};

}  // namespace game
