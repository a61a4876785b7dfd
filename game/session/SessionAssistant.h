#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Signal.h"
#include "game/app/Result.h"
#include "game/session/LevelProfile.h"
#include "game/rules/RulesTypes.h"
#include "game/session/SessionRecords.h"
#include "game/ui/Manager.h"

#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace eng {
class Random;
}

namespace game {

class Chip;
class Slot;
class TimeHandler;
class UiBase;

enum class RoutineState : int { Null = 0, Active = 1, Stop = 2 };

// The level session: it starts a level once the board stands, gates every movement of the
// board through its busy counters, runs the clock, the hero turns and the offers to go on,
// and watches for the outcome.
class SessionAssistant : public Manager {
 public:
  static eng::Ref<SessionAssistant> main;
  static constexpr int scoreC = 10;

  // The stream the board rolls from: the level's gameplay stream, never the cosmetic one.
  static eng::Random& BoardRandom();
  // The stream of looks only (flights, launches), so a change of looks never changes a replay.
  static eng::Random& EffectRandom();

  // Session start, gates, clock
  int blockCountTotal = 0;
  int jellyCountTotal = 0;
  int animate = 0;   // player swaps being animated
  int matching = 0;  // pieces in the middle of their destruction
  int gravity = 0;   // falling pieces
  int lastMovementId = 0;
  int eventCount = 0;
  int swapEvent = 0;
  std::array<int, 6> countOfEachTargetCount{};
  std::array<int, 6> maxOfEachTargetCount{};
  float timeLeft = 0;
  int scoreA = 0;
  std::array<int, 6> colorMask{};
  int targetSugarDropsCount = 0;
  int creatingSugarDropsCount = 0;
  bool isPlaying = false;
  bool outOfLimit = false;
  bool reachedTheTarget = false;
  bool targetRoutineIsOverA = false;
  bool limitationRoutineIsOver = false;
  bool battleRoutineIsOverA = false;
  RoutineState bonusRoutine = RoutineState::Null;
  int stars = 0;
  bool wait = false;  // a dialog a session routine opened is still open
  bool timeLock = false;
  bool hintLock = false;
  bool suffleCheckLock = false;
  bool suffleActive = false;
  int coinFromMonster = 0;
  int turnOfHero = 0;
  bool isBonusIntroTime = false;
  bool fakeShuffleActive2 = false;
  eng::RoutineHandle ladyBirdRoutine;
  eng::Signal<int> onChangeMoveCount;

  int movesCount() const { return movesCount_; }
  void SetMovesCount(int v);
  bool IsPlaying() const { return isPlaying; }

  // Before a board is built: counters, flags and limits back to a new level's.
  static void Reset();
  // Stops every session routine and starts the level's start routine.
  void StartSessionB(FieldTarget sessionType, Limitation limitationType);

  // Gates; all false while not playing.
  bool CanIAnimateA() const;
  bool CanIMatch() const;
  // Falling may go on once begun; otherwise it waits for swaps and matches to finish.
  bool CanIGravity() const;
  // Nothing animates, matches or falls, and no ladybird is being aimed.
  bool CanIBattle() const;
  // A quiet board with no battle phase.
  bool CanIWait() const;
  bool CanIWaitWithBattle() const { return CanIWait(); }
  // The battle holds the board (never with quick battle on).
  bool IsPuzzleHoldeByBattle() const;

  // The sub-mission by the level's goal kind; a level without one never clears it.
  bool IsMissionClear() const;
  bool IsColorMissionClear() const;
  void SetMaxOfEachTargetCount() { maxOfEachTargetCount = countOfEachTargetCount; }
  std::string GetTargetModeName() const;
  void GamePause();
  void GameResume();

  // Ladybird targeting: the player picks a cell, then onFly runs and the ladybird flies.
  void LadyBridFly(std::function<void()> onFly);
  void LadyBirdFlyCancel();
  // The cell under the pointer for targeting; empty, the board's own touch input finds it.
  std::function<Slot*(eng::Vector2 screen)> slotFromTouch;

  // Clock, turns and offers.
  void ForceToTimeLimitation();
  void RestTurnOfHero();
  void UseTurn();
  void AddExtraTime(float seconds);
  void AddExtraTurn(int turns);
  // The share of the limit left (above 1 on a replay with more time than the first play).
  float GetResource() const;
  eng::Routine TimeLimitation();
  eng::Routine AutoRoutineA();

  // The level display: the sub-mission description opened during play (the game paused
  // until it has closed) and the live words the display's labels read.
  void ShowSubMissionDesc();
  static void RegisterWords();
  // The developer console's "Complete the level" and "Fail the level".
  static void RegisterDevActions();

  // --- The level's end: bonus time, rewards, result and quit ---
  static constexpr int kReplayMissionGold = 50;
  // What a win granted, for the result.
  struct WinRewards {
    std::vector<UiResultData> heroes;
    int gold = 0;  // the stage's clear gold and the gold from monsters
    int itemId = -1;
    int missionType = 0;
    int missionValue = 0;
  };
  // Starts the victory routine.
  void In_YouWin();
  eng::Routine Co_YouWin();
  eng::Routine CoResult(int rewardItemId, int rewardGold, std::vector<UiResultData> heroes, int missionType,
                        int missionValue);
  eng::Routine CoChangedCostume();
  void OnClosed_UiResult(Result result);
  // A lost level: no popup; the lobby's order stays what the level began with.
  void ShowLosePopup();
  // Stops the session and the battle and leaves for the lobby. While a page animates the quit
  // waits for it; a second request meanwhile adds nothing.
  void Quit();
  bool quitting() const { return quitting_; }
  bool quitWaiting() const { return quitDeferred_; }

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
  // The first power-up row of a level layout's code, or null.
  const PowerUps* PowerUpByEditorId(int code) const;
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

  // Moves, hints and shuffle
  float hintDelay = 5;     // quiet seconds before a hint
  int shufflePasses = 100;  // repair passes before a board counts as unplayable
  // The banner shown while the battle holds the board; the battle's overlay calls open it.
  eng::Ref<UiBase> battleOverlay;

  // Every swap of two side-by-side cells that would make a match or a mix.
  std::vector<Move> FindMoves();
  // Exchanges the chips of a move's two cells; a second call restores them.
  void AnalizSwap(const Move& move);
  // Flashes one random move's match until the next board event.
  void ShowHint();
  // Rearranges the chips of the cells at once (sugar chips stay).
  void RawShuffle(const std::vector<eng::Ref<Slot>>& slots);
  // Shuffles a board without moves (or always, with f) into one with a move and no match.
  eng::Routine ShuffleA(bool f);
  eng::Routine ShowingHintRoutine();
  eng::Routine ShuffleRoutine();
  // The battle's overlay in and out; the board counts as held meanwhile.
  void StartShuffleFake();
  void StopShuffleFake();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  eng::Routine CoStartSessionB(FieldTarget sessionType);
  void OnMissionDescAnswer(Result result);
  eng::Routine BattleRoutine();
  eng::Routine TargetSessionB();
  eng::Routine BaseSession();
  eng::Routine CoLadyBirdFly(std::function<void()> onFly);
  eng::Routine OfferWait();
  enum class OfferKind { Time, Turn, Revive };
  eng::Routine Offer(OfferKind kind);
  eng::Routine BonusTimeRoutine();
  eng::Routine WaitBoardAtRest();
  // The rewards and the one save of a win, all in one frame.
  WinRewards GrantWin();
  eng::Routine QuitWhenPagesRest();
  eng::Routine QuitRoutine();
  bool quitDeferred_ = false;
  void AutoUseSandglass();
  bool AnyChipDestroying() const;

  int movesCount_ = 0;
  eng::Ref<TimeHandler> timeHandler_;
  Slot* ladyBirdPick_ = nullptr;
  bool ladyBirdUiAnimation_ = false;
  bool quitting_ = false;

  // Match resolution and scoring
  void AwakeMatching();
  void ResolveSolution(Solution& sol);
  bool MakePowerUp(const std::string& name, Slot& cell, int id);
  std::set<std::string> unbuiltPowerUps_;  // logged once each
  // Moves, hints and shuffle
  // Exchanges two cells' chips for a trial: links and the grid only; a second call undoes it.
  void ExchangeForTrial(Slot* a, Slot* b);
  eng::Routine ShuffleFakeIn();
  eng::Routine ShuffleFakeOut();
  bool AutoPlayOn() const;
};

}  // namespace game
