#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/UILabel.h"
#include "game/ui/UiBase.h"

namespace game {

// The wobbling banner over the fight while the battle holds the board: heroes attack, a
// monster attacks, or both sides fight. It wobbles in unscaled time, so also in a pause.
class UiShakkingBattleState : public UiBase {
 public:
  static inline eng::Ref<UiShakkingBattleState> ins;
  // Degrees either way, and radians per second.
  static constexpr float kWobbleDegrees = 3.0f;
  static constexpr float kWobbleSpeed = 40.0f;

  eng::Ref<eng::UILabel> lbText;

  void MakeSingleton() override;
  void BringIn() override;
  void DissMiss() override;
  void SetText_Atk();
  void SetText_Def();
  void SetText_Battle();
  // The banner's roll at t unscaled seconds since it came in.
  static float WobbleAt(double t);

 protected:
  void OnDestroy() override {
    if (ins == this) ins.Reset();
  }

 private:
  eng::Routine Wobble();
  void SetText(const std::string& text);
};

}  // namespace game
