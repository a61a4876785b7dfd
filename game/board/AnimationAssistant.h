#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace game {

class Chip;
class Slot;

// Runs the pieces' swaps (animated for the player, at once for the shuffle), the teleport
// move and the push explosions give to nearby pieces.
class AnimationAssistant : public eng::Component {
 public:
  static eng::Ref<AnimationAssistant> main;
  static constexpr float kArcHeight = 0.2f;
  static constexpr float kMixWait = 0.3f;

  // The one of the level scene, made when there is none.
  static AnimationAssistant* Create();

  float swapDuration = 0.2f;
  bool swaping = false;
  bool iteraction = false;
  bool swapLock = true;

  // Starts the player's swap when the session plays and swaps are not locked.
  void SwapTwoItem(Chip* a, Chip* b, bool force);
  // Exchanges two pieces at once, without animation or accounting; refused for a missing or
  // identical piece, locked swaps, no living hero or a blocker on either cell.
  void SwapTwoItemNow(Chip* a, Chip* b);
  // The shuffle's exchange: the same refusals but the living-hero one, so a board with every
  // hero down (a revive offer open) can still be reshuffled instead of lost.
  void ShuffleSwapNow(Chip* a, Chip* b);
  // Pushes every piece within radius away from center, strongest near it.
  void Explode(eng::Vector3 center, float radius, float force);
  // Shrinks the piece away, moves it into the target cell and grows it back.
  void TeleportChip(Chip& chip, Slot& target);

  // The arc's sideways offset at eased progress t.
  static float ArcOffset(float t);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool ExchangeNow(Chip* a, Chip* b, bool needHero);
  eng::Routine SwapTwoItemRoutine(eng::Ref<Chip> a, eng::Ref<Chip> b, bool force);
  eng::Routine TeleportRoutine(eng::Ref<Chip> chip, eng::Ref<Slot> target);
};

}  // namespace game
