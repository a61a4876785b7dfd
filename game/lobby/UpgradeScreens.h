#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/UILabel.h"
#include "game/ui/BackEvent.h"
#include "game/ui/PRealTimeAnimation.h"
#include "game/ui/UiAnimationCounter.h"
#include "game/ui/UiBase.h"

#include <functional>

namespace game {

// A screen of the upgrade scene that fades its body in and out with "BringIn_Alpha" and
// "DissMiss_Alpha", one frame per step, and counts as animating meanwhile.
class UiFadeScreen : public UiBase {
 public:
  static constexpr const char* kBringInClip = "BringIn_Alpha";
  static constexpr const char* kDissMissClip = "DissMiss_Alpha";

  eng::Ref<PRealTimeAnimation> anim;
  eng::Ref<eng::Transform> tnBody;

  bool isOpen() const { return gameObject().activeSelf(); }

 protected:
  // Shows the object and fades it in; the back handler, when given, is pushed first and
  // fill() runs while the body is out of sight. False when already shown.
  bool OpenFaded(BackEvent back, std::function<void()> fill);
  bool CloseFaded();

 private:
  eng::Routine OpenRoutine(BackEvent back, std::function<void()> fill);
  eng::Routine CloseRoutine();
};

// The centre view's buttons: the anvil, the diamond draw and the gold draw.
class UiUpgradeMainBtns : public UiFadeScreen {
 public:
  static eng::Ref<UiUpgradeMainBtns> ins;

  eng::Ref<eng::UILabel> lbCashWeapone;
  eng::Ref<eng::UILabel> lbGoldWeapone;
  eng::Ref<eng::UILabel> lbCashMake;
  eng::Ref<eng::UILabel> lbNormalMake;
  eng::Ref<eng::UILabel> lbUpgradeMake;

  void MakeSingleton() override;
  void BringIn() override;
  void DissMiss() override;
  void OnBtn_Upgrade();
  void OnBtn_GambleCash();
  void OnBtn_GambleGold();
  void OnTryClose() { DissMiss(); }

 protected:
  void Awake() override { MakeSingleton(); }

 private:
  void Fill();
};

// The back bar of the upgrade scene: its button and the back key return to the lobby.
class UiUpgradeBack : public eng::Component {
 public:
  static eng::Ref<UiUpgradeBack> ins;

  eng::Ref<PRealTimeAnimation> anim;  // "BringIn", "DissMiss"
  eng::Ref<UiAnimationCounter> animCounter;
  std::function<void()> onClosed_Shot;  // replaces the return when set

  void BringIn();
  void DissMiss();
  void OnUiBack();
  bool isOpen() const { return gameObject().activeSelf(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  eng::Routine BringInRoutine();
  eng::Routine DissMissRoutine();
  eng::RoutineHandle routine_;
};

}  // namespace game
