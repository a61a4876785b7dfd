#pragma once

#include "engine/render/Colliders.h"
#include "engine/ui/UILabel.h"
#include "game/ui/PRealTimeAnimation.h"
#include "game/ui/UiBase.h"

#include <functional>

namespace game {

// The hint panel shown while the player picks the cell a ladybird flies to, with a cancel
// button. It takes no taps itself beyond its button, so the board under it stays pickable.
class UiLadyBird : public UiBase {
 public:
  static eng::Ref<UiLadyBird> ins;

  eng::Ref<eng::Collider> colBtn;
  eng::Ref<PRealTimeAnimation> anim;
  std::function<void()> onCancel;
  eng::Ref<eng::UILabel> lbDesc;
  eng::Ref<eng::UILabel> lbCancel;  // the cancel button's caption

  void MakeSingleton() override;
  // Nothing: the panel always needs its cancel action.
  void BringIn() override {}
  void BringIn(std::function<void()> cancel);
  void DissMiss() override;
  void OnBtnCancel();
  void UpdateLanguage();

 protected:
  void Awake() override { MakeSingleton(); }
  void OnDestroy() override;

 private:
  eng::Routine BringInRoutine();
  eng::Routine DissMissRoutine();
};

}  // namespace game
