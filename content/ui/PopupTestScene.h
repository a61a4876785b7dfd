#pragma once

#include "game/rules/RulesHooks.h"

namespace eng {
class UIPanel;
class UIRoot;
class World;
}  // namespace eng

namespace content {

// What a screen that opens the shared popups needs: a UI root with a backdrop screen, the
// rules service, the back-key stack, the sound manager, the shared assets and the placed
// popups.
struct PopupStage {
  eng::UIRoot* root = nullptr;
  eng::UIPanel* screen = nullptr;  // the backdrop's panel, for message boxes over it
};
PopupStage BuildPopupStage(eng::World& world);

// What the rules service asks of the popups: the shared click, and redrawing the language
// popup and labels after a change of language. The lobby binds the same.
class PopupRulesHooks : public game::RulesHooks {
 public:
  void PlayClick() override;
  void LanguageChanged() override;
};

// The scene "PopupTest": the popup stage with buttons that open the language popup, a
// message box and a toast, until the options screen opens them.
inline constexpr const char* kPopupTestScene = "PopupTest";
void RegisterPopupTestScene(eng::World& world);

}  // namespace content
