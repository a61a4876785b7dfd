#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/board/IBomb.h"

#include <string>
#include <vector>

namespace eng {
class GameObject;
class Transform;
}

namespace game {

class Chip;
class Slot;

// The power-up that flies: it steers across the board to a target cell, lands, plants its
// seed power-up there when it carries one, and crushes the cell. A ladybird chip that is set
// off, and every ladybird made outside a cell, chooses its own target, so every ladybird
// lands and none is left alive.
class Ladybird : public IBomb {
 public:
  // Live ladybird objects; the session's ladybird mode waits for 0.
  static int liveCnt;
  // Cells claimed by ladybirds in flight.
  static std::vector<eng::Ref<Slot>> targetStack;

  eng::Ref<eng::Transform> directionSprite;
  eng::Ref<Slot> target;
  std::string seed;  // the kind of power-up planted where it lands
  bool targeting = false;

  bool live() const { return pLive_; }
  void SetLive(bool v);

  // Claims the cell and flies to it; the flight ends only by landing.
  void KillTarget(Slot& cell);
  // Flies to the cell that helps the level's goal most (see ChooseTarget).
  void FlyToChosenTarget();
  bool Flying() const { return flight_.IsRunning(); }

  // The cell an untargeted ladybird flies to: among the cells no ladybird has claimed and
  // that hold no sugar chip, the one whose crush is worth most to the level's goal (its
  // chip's value, plus a blocker or jelly when the goal asks for those), ties drawn at random;
  // a claimed cell when every cell is claimed; null without a board.
  static Slot* ChooseTarget();

  // Hits the blocker and jelly of (x, y) and crushes its chip; true when (x, y) is on the board.
  static bool Crush(int x, int y);
  void GetDangeredChips(std::vector<eng::Ref<Chip>>& stack) override;
  void LadybirdsMix(eng::Ref<Chip> secondary);

  // Where a ladybird sent by the session starts: two cells above the board's middle top.
  static eng::Vector3 LaunchPoint();
  // A flying ladybird of hero 2's colour sent at the cell (or a chosen one when null); null
  // when the template is missing.
  static Ladybird* Send(Slot* cell);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void DestroyChipFunction() override;

 private:
  eng::Routine CoKillTarget();
  eng::Routine LadybirdsMixRoutine(std::string partnerKind, int partnerColour);
  void Release();

  bool pLive_ = false;
  eng::RoutineHandle flight_;
};

}  // namespace game
