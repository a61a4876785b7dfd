#pragma once

#include "engine/core/Object.h"
#include "game/board/ChipKind.h"
#include "game/board/Side.h"

#include <optional>
#include <string>
#include <vector>

namespace eng {
class Animation;
class GameObject;
}

namespace game {

class Chip;

// Base of the power-up kinds, by which the session finds them. It holds what every power-up
// shares: its chip and animation player, the `matching` hold on the session's busy counter
// (from ChipKind, given back when the piece is hidden or destroyed), and the event it was
// born in, so the event that made a power-up cannot also set it off.
class IBomb : public ChipKind {
 public:
  int birth = 0;
  eng::Ref<eng::Animation> anim;

  // Adds what this power-up's blast takes with it.
  virtual void GetDangeredChips(std::vector<eng::Ref<Chip>>& /*stack*/) {}

  // Every cell a power-up clears: scored with weight 0.3, then destroyed the usual way, so a
  // blocker over it takes the hit and a power-up in it goes off in turn.
  static void ScoreAndDestroy(Chip& c);
  // A power-up only goes off once an event after its birth has happened.
  static bool BornNow(int birth);
  // Counts a board event of the session's.
  static void CountEvent();
  static bool Contains(const std::vector<eng::Ref<Chip>>& stack, const Chip& c);

 protected:
  // Looks up the chip and the player, names the kind, notes the birth event and plays the
  // creation clip. Call from the kind's Awake.
  void BindBomb(const std::string& chipType, const char* createClip);
  // The birth guard: true when the piece was made by the current event; it then stays on the
  // board, no longer marked as going off.
  bool StopAtBirth();
  // The cell the piece stands in now; noted before the piece leaves it.
  std::optional<int2> Where() const;
  // A copy of an effect template under the board at this piece's position, its animation
  // started; null when the registry lacks it.
  eng::GameObject* PlayEffect(const std::string& key);
  // Waits frame by frame while the animation player plays anything.
  eng::Routine WhileAnimating();
};

}  // namespace game
