#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/board/Side.h"

#include <array>
#include <string>
#include <vector>

namespace eng {
class Animation;
}

namespace game {

class SlotForChip;

// What every board piece shares: colour and kind, its cell, the fall and push movement
// that brings it to the cell, the falling busy counter, and the entry of destruction.
class Chip : public eng::Component {
 public:
  static constexpr float velocityLimit = 17;
  static const std::array<eng::Color, 6> colors;
  static const std::array<std::string, 6> chipTypes;

  bool isWeed = false;
  int heroIdx = -1;
  eng::Ref<SlotForChip> parentSlot;
  std::string chipType = "None";
  int id = 0;       // colour 0-5, -1 none, 10 any
  int powerId = 0;  // 0 plain, 1-5 the power-ups
  bool move = false;
  bool destroyable = true;
  int movementID = 0;
  bool can_move = true;
  eng::Vector3 impulse{};
  eng::Vector3 impulsParent{0, 0, -1};
  eng::Vector3 startPosition{};
  eng::Vector3 moveVector{};
  float velocity = 0;
  float acceleration = 20;
  eng::Vector3 lastPosition{};
  eng::Vector3 zVector{};
  eng::Ref<eng::Animation> anim;

  bool destroying() const { return pDestroying_; }
  void SetDestroying(bool v);
  // Counts the piece in the session's falling counter while true.
  bool gravity() const { return mGravity_; }
  void SetGravity(bool v);

  static bool IsCrrectColorId(int colorId) { return colorId >= 0 && colorId < 6; }
  bool IsMatcheble() const;
  void DestroyChip();
  void GetDangeredChips(std::vector<eng::Ref<Chip>>& stack);
  void OnHit();
  void ParentRemove();
  void HideChip(bool collection);
  void Minimize();
  void Flashing(int eventCount);
  void Focus();
  // Exactly on its holder's position (its local offset is zero), that is at rest or arrived.
  bool AtHolder() const;
  // The input's default swap request: this piece with its neighbour on a side.
  static void Swap(Chip& chip, Side side);

  // Match analysis: the value of this piece for the level's goal, and the value of a power id.
  int GetPotencial();
  static int GetPotencial(int i);

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  eng::Routine FlashingRoutine(int eventCount);
  eng::Routine ShrinkRoutine();
  eng::Routine HidingRoutine();
  eng::Vector3 HolderPosition() const;
  eng::Vector3 OffsetFromHolder() const;
  void SetOffsetFromHolder(eng::Vector3 v);

  bool pDestroying_ = false;
  bool mGravity_ = false;
};

}  // namespace game
