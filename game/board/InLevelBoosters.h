#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/board/Side.h"

#include <string>

namespace eng {
class Animation;
class World;
}  // namespace eng

namespace game {

class BoosterButton;
class Chip;
class Slot;

// What the in-level boosters share.
namespace booster {
// Ends once the board has been quiet (the session's wait gate) for longer than `seconds`.
eng::Routine WaitQuietBoard(float seconds);
// The cell under a press of the first mouse button or the end of the first touch this frame;
// none while input is blocked.
Slot* TappedSlot(eng::World& world);
// Ends on the first tapped cell that `takes` accepts (with the cell's chip, if any), which it
// puts in `picked`; awaited nested by its caller, whose locals outlive it.
eng::Routine WaitForTap(eng::World* world, bool (*takes)(Slot&, Chip*), eng::Ref<Slot>* picked);
// Takes one of the item from the board profile and updates every counter.
void TakeItem(const std::string& itemId);
void ShowPage(const std::string& page);
// The booster's picture: placed at a world point, shown and playing.
void PlayAt(eng::Animation* picture, eng::Vector3 at, float zDegrees);
void Hide(eng::Animation* picture);
bool Playing(const eng::Ref<eng::Animation>& picture);
}  // namespace booster

// The spoon: the player taps a cell, whose blocker, jelly and chip are hit.
class BoosterCut : public eng::Component {
 public:
  eng::Ref<BoosterButton> booster;
  eng::Ref<eng::Animation> spoon;
  static constexpr float kHitDelay = 0.91f;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  eng::Routine Cut();
};

// The finger: the player taps a plain chip, which becomes a random power-up of its colour.
class BoosterFinger : public eng::Component {
 public:
  eng::Ref<BoosterButton> booster;
  eng::Ref<eng::Animation> finger;
  static constexpr float kChangeDelay = 2.0f;

  // The power-up of a uniform draw in [0, 1).
  static const char* PowerUpOf(float u);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  eng::Routine Finger();
};

// The hand: the player swipes two neighbouring chips, which swap without spending a move.
class BoosterSwitch : public eng::Component {
 public:
  struct Capture {
    eng::Ref<Chip> chipA;
    eng::Ref<Chip> chipB;
    Side side = Side::Null;
  };
  eng::Ref<BoosterButton> booster;
  eng::Ref<eng::Animation> hand;
  Capture capture;
  static constexpr float kSwapDelay = 0.5f;

  // How the hand is turned for a swipe towards a side.
  static float HandAngle(Side side);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Record(Chip& chip, Side side);
  eng::Routine Switch();
};

// The shaker: the board is shuffled. One shake at a time.
class BoosterShake : public eng::Component {
 public:
  static bool busy;
  eng::Ref<BoosterButton> booster;

  void BoosterActivate();

 protected:
  void Awake() override;

 private:
  eng::Routine Shake();
};

}  // namespace game
