#pragma once

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/app/Result.h"
#include "game/ui/UiBase.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

// One language button of the language popup; the current language's button is lit.
class LeafLngSelected : public eng::Component {
 public:
  static constexpr const char* BgOn = "OptionP_ButtonON";
  static constexpr const char* BgOff = "OptionP_ButtonOff";

  std::string lng;
  eng::Ref<eng::UISprite> stBg;

  void OnUi_Hit();
  void UpdateDisplay();

 protected:
  void Awake() override;
};

// Shows the current language's label; like every view it redraws when shown.
class LeafLng : public eng::Component {
 public:
  eng::Ref<eng::UILabel> lbLng;

  void UpdateDisaply();
  void UpdateDisplay_OnEnable() {}

 protected:
  void OnEnable() override;
};

// The language popup: one button per language; the blind and the back key answer Cancel.
class UiLanguage : public UiBase {
 public:
  static eng::Ref<UiLanguage> ins;

  eng::Ref<eng::Transform> tnBody;
  eng::Ref<PRealTimeAnimation> anim;
  std::vector<eng::Ref<LeafLngSelected>> leafLngSelecteds;

  void MakeSingleton() override;
  void BringIn() override {}
  void DissMiss() override;
  void BringIn(std::function<void(Result)> onSelect);
  void TryExit();
  void UpdateDisplay();

  // Redraws this popup's buttons and every language label, after the rules service changed
  // the language.
  static void OnLanguageChanged();

 private:
  Look look() const { return Look{tnBody, anim}; }

  std::function<void(Result)> onSelect_;
};

}  // namespace game
