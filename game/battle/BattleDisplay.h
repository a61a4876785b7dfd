#pragma once

namespace game {

// The fight's display of a level, each piece when the level has it: the hero icon bar, the
// monster's attack timer and the summed monster HP. Shown when the session starts; closed
// when the level is left.
struct BattleDisplay {
  static void Show();
  static void Close();
};

}  // namespace game
