#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "game/app/Result.h"
#include "game/ui/UiBase.h"

namespace game {

// The quit question. It registers like every popup; no flow of the game opens it.
class UiExit : public UiBase {
 public:
  static eng::Ref<UiExit> ins;

  eng::Ref<PRealTimeAnimation> animBody;
  eng::Ref<eng::Transform> tnBody;
  std::function<void(Result)> onSelect;
  eng::Ref<eng::UILabel> lbDesc;

  void MakeSingleton() override;
  void BringIn() override {}
  void BringIn(std::function<void(Result)> select);
  void DissMiss() override;
  void OnYes();
  void OnNo();

 private:
  Look look() const;
};

}  // namespace game
