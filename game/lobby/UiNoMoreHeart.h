#pragma once

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/UILabel.h"
#include "game/app/Result.h"
#include "game/ui/UiBase.h"

#include <functional>

namespace game {

// Play without a heart: the time to the next one and the way to the shop. It closes by itself
// once a heart is back.
class UiNoMoreHeart : public UiBase {
 public:
  static eng::Ref<UiNoMoreHeart> ins;

  eng::Ref<eng::Transform> tnBody;
  eng::Ref<eng::Animation> anim;
  eng::Ref<eng::UILabel> lblYes;
  std::function<void(Result)> onSelect;
  eng::Ref<eng::UILabel> lbRemain;
  eng::Ref<eng::UILabel> lbDesc;
  eng::Ref<eng::UILabel> lbExit;

  bool isOpen() const { return gameObject().activeSelf(); }

  void MakeSingleton() override;
  void BringIn() override {}
  void BringIn(std::function<void(Result)> select);
  void DissMiss() override;

  void OnExit() { Answer(Result::Close); }
  void OnBuyHeart() { Answer(Result::Buy); }

 protected:
  // Registered by the popup layer's UiStater when the lobby wakes.
  void OnDestroy() override;

 private:
  void Answer(Result r) {
    if (onSelect) onSelect(r);
  }
  eng::Routine Opening();
  eng::Routine Closing();
  eng::Routine Countdown();
  eng::Routine WaitAnim();
};

}  // namespace game
