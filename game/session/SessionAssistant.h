#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/session/SessionRecords.h"

#include <array>
#include <set>
#include <string>
#include <vector>

namespace eng {
class Random;
}

namespace game {

class Chip;
class Slot;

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

  // --- Read by the board's generators ---
  int creatingSugarDropsCount = 0;  // sugar chips still to be made
  // The share of the level's limit still left; whole until the level clock runs.
  float GetResource() const { return 1; }

  bool IsPlaying() const { return isPlaying; }
  // Falling may go on once begun; otherwise it waits for swaps and matches to finish.
  bool CanIGravity() const;
  // The board is quiet: nothing animates, matches or falls, and no battle phase runs.
  bool CanIBattle() const;
  bool CanIWait() const;

  // The stream the board rolls from: the level's gameplay stream, never the cosmetic one.
  static eng::Random& BoardRandom();
  // The stream of looks only (flights, launches), so a change of looks never changes a replay.
  static eng::Random& EffectRandom();

  // Match resolution and scoring
  using Combinations = game::Combinations;
  using PowerUps = game::PowerUps;
  using Mix = game::Mix;
  using Solution = game::Solution;
  using Move = game::Move;

  std::vector<Combinations> combinations;  // sorted by priority when the session wakes
  std::vector<PowerUps> powerups;
  std::vector<Mix> mixes;
  bool squareCombination = true;
  bool solutionLock = false;  // holds the match search while the sub-mission text is up

  void EventCounter() { ++eventCount; }
  int GetMovementID() { return ++lastMovementId; }
  // Every line and square match on the board, one or two per cell, in the cells' order.
  std::vector<Solution> FindSolutions() const;
  // Resolves the best matches that share no cell, highest potential first.
  void MatchSolutions(std::vector<Solution> solutions);
  // Scores one cleared piece with a weight; stones also pay gold from monsters.
  void SetScore(float s, Chip& chip);
  // Hands a skill-made piece's mark back to its hero.
  void AddToSkillReadyByChipA(Chip& chip);
  // Two special pieces swapped into each other: the pair's mix operation, when one is listed.
  void MixChips(Chip& a, Chip& b);
  // Waits for pieces to settle after each movement and resolves what matched.
  eng::Routine FindingSolutionsRoutine();
  // The points a piece scores with weight s: at least 1.
  static int ScorePoints(float s);
  // Solution indices by potential, highest first; a stable sort keeps the cells' order on ties.
  static std::vector<size_t> SolutionOrder(const std::vector<Solution>& solutions);
  // MatchSolutions' pick: indices of the solutions it resolves, in resolving order.
  static std::vector<size_t> PickSolutions(const std::vector<Solution>& solutions);
  // The score weight of each piece of a match of `count`: 2^(count - 3) / count.
  static float MatchWeight(int count);
  // A piece of an accepted match that is scored and cleared.
  static bool Clears(const Solution& s, const Chip& c);
  void SortCombinations();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Match resolution and scoring
  void AwakeMatching();
  void ResolveSolution(Solution& sol);
  bool MakePowerUp(const std::string& name, Slot& cell, int id);
  std::set<std::string> unbuiltPowerUps_;  // logged once each
};

}  // namespace game
