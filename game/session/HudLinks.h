#pragma once

namespace game {

// What the level's end and the battle's offers ask of the in-level display: the hero icons,
// the limit display, the bonus-time banner, the small battle toast and the bars closed at the
// quit. A part of the display that is not in the scene is skipped and takes no time, so the
// callers' own order and waits stay whole.
class HudLinks {
 public:
  // The damage shown on the hero icons back to 0.
  static void ScoreToZero();
  // The limit display in its bonus look.
  static void LimitBonusLook();
  // Opens the bonus-time banner; the length of its opening, in seconds.
  static float BringInBonusBanner();
  // Closes the limit display; the length of its closing, in seconds.
  static float CloseLimitDisplay();
  static void CloseBonusBanner();
  // The quit: the limit display and the enemy gauges stopped, the menu bar, the hero icon bar
  // and the enemy timer gauge closed.
  static void CloseLevelDisplay();
  // The small toast telling the board is held by the battle.
  static void SmallBattleToast();
};

}  // namespace game
