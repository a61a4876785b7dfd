#pragma once

#include "engine/core/Routine.h"
#include "engine/ui/UILabel.h"
#include "game/session/LevelProfile.h"
#include "game/ui/AnimHelpers.h"
#include "game/ui/UiBase.h"

#include <cstddef>

namespace game {

// The level's limit panel: the moves or the time left, and the hero turns left.
class UiGameLimit : public UiBase {
 public:
  static eng::Ref<UiGameLimit> ins;

  eng::Ref<PRealTimeAnimation> anim;
  Limitation lastLimit = Limitation::Moves;
  eng::Ref<eng::UILabel> lbWhat;
  eng::Ref<eng::UILabel> lbValue;
  bool eventAdd = false;  // listening to the session's move count
  eng::Ref<eng::UILabel> lbTurn;
  eng::Ref<AnimFocus> animFocusTurn;

  void MakeSingleton() override;
  // Not used: the panel opens with its limit kind.
  void BringIn() override {}
  // Nothing when already shown; the first kind stays.
  void BringIn(Limitation limit);
  void DissMiss() override;

  void UpdateMoveCount();
  void OnChangeMoveCount(int) { UpdateMoveCount(); }
  void UpdateTurnInfo(bool pulse);
  void BonusTime();
  float GetLengthDissMiss() const;
  void Stop() { CleanEvent(); }

 protected:
  void Awake() override { MakeSingleton(); }
  void OnDisable() override;

 private:
  void CleanEvent();
  eng::Routine TimeRoutine();
  eng::Routine HideRoutine();
  size_t moveListener_ = 0;
};

// The menu bar with the pause button.
class UiGameMenu : public UiBase {
 public:
  static eng::Ref<UiGameMenu> ins;

  void MakeSingleton() override;
  void BringIn() override { BringIn(true); }
  void BringIn(bool init);
  void DissMiss() override;
  void OnBtnPause();
  void Init() {}

 protected:
  void Awake() override { MakeSingleton(); }
};

}  // namespace game
