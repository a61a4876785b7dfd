#pragma once

#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/app/Result.h"

#include <cstdint>
#include <string>
#include <vector>

namespace eng {
class World;
}

namespace game {

struct Move;
class UiItemHeroIcon;

// Plays a level the way a player would, for headless runs and replays: once the board has
// been quiet for half a second it taps a hero's icon when the hero's skill is ready, or else
// drags the hint finder's best move with the pointer through the input module, so the board's
// own input reads it like a player's; and it declines every offer, so each level ends. It never switches on auto play, which refuses the player's swaps.
// It lives across scene loads and reports the level's outcome once it is decided.
class BotPlayer : public eng::Component {
 public:
  enum class Outcome { Playing, Win, Loss, Stuck };

  static eng::Ref<BotPlayer> ins;
  // Frames of a quiet board before a move: the match search answers a fifth of a second after
  // the last movement, and the battle waits for 0.4 s of quiet before it acts.
  static constexpr int kQuietFrames = 30;
  // Frames between two taps for a ladybird's target, should one not take.
  static constexpr int kLadybirdRetryFrames = 20;
  // A level that neither wins nor loses within this much game time is stuck.
  static constexpr double kStuckSeconds = 20 * 60;
  // After the outcome is decided, the level's end gets what is left of the clock (bonus time)
  // and this long more to close the session before the bot reports anyway.
  static constexpr double kEndSeconds = 60;

  int level = 0;
  double stuckSeconds = kStuckSeconds;
  Outcome outcome = Outcome::Playing;
  int score = 0;
  int64_t frames = 0;   // from the first frame of play to the report
  double seconds = 0;   // game seconds over those frames
  int swaps = 0;        // drags made
  int refused = 0;      // drags the board did not take
  int skillTaps = 0;    // taps on a hero's icon whose skill was ready

  static BotPlayer* Create(eng::World& world, int level);
  // A bot for level N and the start-up shortcut that opens the level on the fresh record once
  // the lobby is up; load the first scene, then step frames until done().
  static BotPlayer* Begin(eng::World& world, int level);

  // The answer every offer gets while a bot plays (more time, turns, revive): No. The offer
  // popups ask here before they wait for a tap.
  static bool Playing() { return static_cast<bool>(ins); }
  static Result OfferAnswer() { return Result::No; }

  bool done() const { return outcome != Outcome::Playing; }
  // The level's play has begun (the frames and seconds count from here).
  bool started() const { return started_; }
  // "level N: win|loss|stuck, score S, F frames, T s".
  std::string Line() const;
  static const char* OutcomeName(Outcome o);
  // The move the bot plays from a list: the highest potential, the first of equals.
  static const Move* Best(const std::vector<Move>& moves);

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void Finish(Outcome o);
  bool Quiet();
  static eng::PointerKind Pointer();
  void StartDrag(const Move& move);
  void StepDrag();
  // The first icon on the hero bar whose living hero has its skill ready.
  static UiItemHeroIcon* ReadyIcon();
  bool TapIcon(const UiItemHeroIcon& icon);
  // While a ladybird waits for its target, taps a cell for it now and then, as a player picks
  // one; true while the board waits for that pick.
  bool PickLadybirdTarget();

  bool started_ = false;
  bool decided_ = false;
  bool won_ = false;
  double createdUnscaled_ = 0;
  double startTime_ = 0;
  double startUnscaled_ = 0;
  int64_t startFrame_ = 0;
  double decidedAt_ = 0;
  double endLimit_ = 0;
  int quiet_ = 0;
  int lastMovementId_ = -1;
  // The drag in flight: 0 none, then the press, the move and the release on three frames.
  int dragStep_ = 0;
  eng::Vector2 dragFrom_{};
  eng::Vector2 dragTo_{};
  // One skill tap between two swaps, so a tap the bar does not take cannot stall play.
  bool tappedSinceSwap_ = false;
  int turnsBeforeDrag_ = 0;
  int swapEventBeforeDrag_ = 0;
  // Ladybird picks: taps made so far (each tries the next cell) and the frame of the last.
  int ladybirdTaps_ = 0;
  int64_t ladybirdTapFrame_ = -1;
};

}  // namespace game
