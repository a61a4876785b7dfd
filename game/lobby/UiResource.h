#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Colliders.h"
#include "engine/ui/UILabel.h"
#include "game/ui/PRealTimeAnimation.h"
#include "game/ui/UiBase.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

// The resource bar: hearts (a countdown to the refill once they are gone), sandglasses,
// diamonds and gold, and a plus button that opens the shop. Every change to the wallet
// refreshes its counter here.
class UiResource : public UiBase {
 public:
  static eng::Ref<UiResource> ins;

  std::vector<eng::Ref<eng::Collider>> btns;
  eng::Ref<PRealTimeAnimation> anim;
  bool activeEvent = false;
  std::function<void()> onOpenShop;
  std::string aniMoneyChanged = "MoneyChange";
  eng::Ref<PRealTimeAnimation> animHeart;
  eng::Ref<eng::UILabel> lbHeart;
  eng::Ref<PRealTimeAnimation> animTimeTicket;
  eng::Ref<eng::UILabel> lbTimeTicket;
  eng::Ref<PRealTimeAnimation> animDiamond;
  eng::Ref<eng::UILabel> lbDiamond;
  eng::Ref<PRealTimeAnimation> animGold;
  eng::Ref<eng::UILabel> lbGold;
  eng::RoutineHandle coHeartRemain;

  // How long the bar waits before its closing clip.
  static constexpr float kCloseDelay = 0.5f;

  bool isOpen() const { return gameObject().activeSelf(); }

  void MakeSingleton() override;
  void BringIn() override;
  void DissMiss() override;
  void UpdateDisplay();
  void ChangedHeart();
  void ChangedTimeTicket();
  void ChangedDiamond();
  void ChangedGold();
  // 1 diamonds, 2 gold, 3 hearts, 4 sandglasses.
  void ChangedByStageClearReward(int irewardtype);
  void OnLiveChanged();
  void OnBtnPlus();
  void EnableBtns(bool on);

 protected:
  void Awake() override { MakeSingleton(); }
  void OnDisable() override;

 private:
  void Show(const eng::Ref<PRealTimeAnimation>& clip, eng::UILabel* label, int value);
  eng::Routine OpenRoutine();
  eng::Routine CloseRoutine();
  eng::Routine HeartRemainRoutine();
};

}  // namespace game
