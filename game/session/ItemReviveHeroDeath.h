#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/UISprite.h"

namespace game {

enum class YesNo : int { Null = 0, Yes = 1, No = 2 };

// A dead hero on the revive offer; a tap checks or unchecks it.
class ItemReviveHeroDeath : public eng::Component {
 public:
  eng::Ref<eng::UISprite> stFace;
  eng::Ref<eng::Animator> animCheck;
  // The mark shown while checked.
  eng::Ref<eng::GameObject> goCheck;
  int heroIdx = -1;
  YesNo check = YesNo::Null;

  bool checked() const { return check == YesNo::Yes; }
  void UpdateDisplay();
  void UpdateCheck();
  void OnHit();
};

}  // namespace game
