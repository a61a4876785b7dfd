#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "game/ui/UiBase.h"

namespace game {

// The small wait notice over the options during a cloud action; its blind takes every tap.
class UiGoogleLogin : public UiBase {
 public:
  static eng::Ref<UiGoogleLogin> ins;

  eng::Ref<eng::UILabel> lbDesc;

  bool isOpen() const { return gameObject().activeSelf(); }

  void MakeSingleton() override;
  void BringIn() override;
  void DissMiss() override;
  void SetText(const std::string& msg);
};

}  // namespace game
