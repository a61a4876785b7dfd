#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <array>

namespace eng {
class Random;
}

namespace game {

class Chip;

// The level session: the board's busy counters, the colour mask and goals, the score and
// the gates the pieces consult. This holds what the board's cells and chips use; the
// session's routines, its other gates and the clock build on it.
class SessionAssistant : public eng::Component {
 public:
  static eng::Ref<SessionAssistant> main;
  static constexpr int scoreC = 10;

  int animate = 0;
  int matching = 0;  // pieces in the middle of their destruction
  int gravity = 0;   // falling pieces
  int eventCount = 0;
  int lastMovementId = 0;
  int scoreA = 0;
  int coinFromMonster = 0;
  int targetSugarDropsCount = 0;
  bool isPlaying = false;
  std::array<int, 6> countOfEachTargetCount{};
  std::array<int, 6> colorMask{};

  bool IsPlaying() const { return isPlaying; }
  // Falling may go on once begun; otherwise it waits for swaps and matches to finish.
  bool CanIGravity() const;
  // The board is quiet: nothing animates, matches or falls, and no battle phase runs.
  bool CanIBattle() const;
  bool CanIWait() const;

  int GetMovementID() { return ++lastMovementId; }
  // Scores one cleared piece with a weight; stones also pay gold from monsters.
  void SetScore(float s, Chip& chip);
  // Hands a skill-made piece's mark back to its hero.
  void AddToSkillReadyByChipA(Chip& chip);

  // The stream the board rolls from: the level's gameplay stream, never the cosmetic one.
  static eng::Random& BoardRandom();
  // The stream of looks only (flights, launches), so a change of looks never changes a replay.
  static eng::Random& EffectRandom();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace game
