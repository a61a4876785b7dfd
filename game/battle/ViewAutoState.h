#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace game {

// The look of the auto-play button: white with its glow while auto play runs, grey without.
class ViewAutoState : public eng::Component {
 public:
  static constexpr eng::Color kOn{1, 1, 1, 1};
  static constexpr eng::Color kOff{0.55f, 0.55f, 0.58f, 1};

  eng::Ref<eng::UISprite> stBtn;
  eng::Ref<eng::UILabel> lbAuto;

  // The button's tap.
  void ToggleAuto();
  void Apply();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  bool subscribed_ = false;
};

}  // namespace game
