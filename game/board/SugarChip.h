#pragma once

#include "engine/core/Routine.h"
#include "game/board/ChipKind.h"

namespace game {

// The goal piece of sugar-drop levels: collected when it rests on an exit on a quiet board.
class SugarChip : public ChipKind {
 public:
  // Live sugar chips; generators pace new ones by it.
  static int live_count;

  bool live() const { return live_; }
  void SetLive(bool v);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void DestroyChipFunction() override;

 private:
  eng::Routine DestroyRoutine();
  bool live_ = false;
};

}  // namespace game
