#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/board/Side.h"

namespace game {

class Chip;
class Slot;
class SlotForChip;

// A cell's gravity: hands a resting chip on to the cell downstream, or slides it diagonally
// into an empty cell no generator can reach. Runs every frame and on "GravityReaction".
class SlotGravity : public eng::Component {
 public:
  eng::Ref<Slot> slot;
  eng::Ref<SlotForChip> slotForChip;
  eng::Ref<Chip> chip;  // the piece the last reaction saw
  Side gravityDirection = Side::Bottom;
  Side fallingDirection = Side::Null;  // towards the cell that feeds this one
  bool shadow = false;                 // no generator can feed this cell

  void GravityReaction();
  void SlideLeft() { Slide(1); }
  void SlideRight() { Slide(-1); }

  // Degrees about z that turn a look drawn for pieces falling down to another direction.
  static float Turn(Side gravity);
  // Shows the cell's mark of that name (a child of the cell template), turned with its gravity.
  void ShowMark(const char* name) const;

  // Recomputes every cell's shadow from the generators (and through teleports).
  static void Reshading();

 protected:
  void Awake() override;
  void Update() override { GravityReaction(); }

 private:
  // The cell a slide by this turn would hand the piece to, or none.
  Slot* SlideTarget(int turn) const;
  bool CanSlide(int turn) const { return SlideTarget(turn) != nullptr; }
  void Slide(int turn);
};

}  // namespace game
