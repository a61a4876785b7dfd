#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace game {

enum class OnOffType { Null = 0, Sound = 1, Vibrate = 2, QuickBattle = 3, AutoTimeUse = 4 };

// One toggle row of the options: sound, vibration, quick battle or the automatic sandglass.
class UiOnOff : public eng::Component {
 public:
  static constexpr const char* kSpriteOn = "OptionP_ButtonON";
  static constexpr const char* kSpriteOff = "OptionP_ButtonOff";

  OnOffType onOffType = OnOffType::Null;
  eng::Ref<eng::UISprite> stIcon;
  eng::Ref<eng::UILabel> lbMent;

  struct Look {
    std::string_view sprite;
    std::string_view label;
  };
  // Whether the row's setting is on now.
  static bool IsOn(OnOffType type);
  static Look LookOf(OnOffType type, bool on);

  void Toggle();
  void UpdateDisplay();

 protected:
  void OnEnable() override { UpdateDisplay(); }
};

}  // namespace game
