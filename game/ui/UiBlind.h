#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UIPanel.h"
#include "game/ui/PanelRegistry.h"
#include "game/ui/TemplateCache.h"

#include <functional>

namespace game {

class UiButtonSound;

// The dark layer under a popup that catches taps. One per popup panel, made from
// "UI/UiBlind" on demand and destroyed when its popup takes it down.
class UiBlind : public eng::Component {
 public:
  static constexpr const char* kTemplate = "UI/UiBlind";

  eng::Ref<eng::UIPanel> myPanel;
  eng::Ref<UiButtonSound> uiBtnSnd;

  // Shows the panel's blind (made under parent when it has none yet) just under the panel,
  // running onClick on a tap; a tap clicks only when onClick is set.
  static UiBlind* Create_BringIn(eng::UIPanel& panel, std::function<void()> onClick, eng::Transform* parent);
  // The same with the blind's world z set when it is made.
  static UiBlind* Create_BringIn(eng::UIPanel& panel, std::function<void()> onClick, eng::Transform* parent,
                                 float z);
  // Takes the panel's blind down and destroys it at once.
  static void DissMiss_Kill(eng::UIPanel& panel);
  // The panel's blind, or null.
  static UiBlind* Find(const eng::UIPanel& panel);
  static size_t Count();

  // A tap on the blind.
  void OnHit();

 protected:
  void Awake() override;

 private:
  static UiBlind* Make(eng::UIPanel& panel, eng::Transform* parent, const float* z);
  void BringIn(const eng::UIPanel& panel, std::function<void()> onClick);

  static PanelRegistry<UiBlind>& _dicBlindHolder();
  static TemplateCache _resUiBlind;

  std::function<void()> _onClick;
};

}  // namespace game
