/*
 * Moves the board's panels from one named page to the next and polls the screen size each frame.
 * ShowPage by name picks the first page of that name and hands it to the other overload, which
 * shows or hides the registered panels and then tells the listeners. The events are static, so
 * they are shared by whichever instance is current.
 */
#include "game/ui/UIAssistant.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/ui/CPanel.h"

#include <algorithm>

namespace game {

eng::Ref<UIAssistant> UIAssistant::main;
StaticEvent<> UIAssistant::onScreenResize;
StaticEvent<const std::string&> UIAssistant::onShowPage;

namespace {
bool Lists(const std::vector<eng::Ref<CPanel>>& list, const CPanel* panel) {
  return std::any_of(list.begin(), list.end(), [panel](const eng::Ref<CPanel>& p) { return p.get() == panel; });
}
}  // namespace

void UIAssistant::Awake() {
  main = this;
  screenSize = {float(world().app().screenWidth), float(world().app().screenHeight)};
}

void UIAssistant::Update() {
  eng::Vector2 now{float(world().app().screenWidth), float(world().app().screenHeight)};
  float dx = now.x - screenSize.x, dy = now.y - screenSize.y;
  if (dx * dx + dy * dy >= 1e-10f) {
    // Stored before the event, so handlers read the new size and the next frame doesn't fire
    // again.
    screenSize = now;
    onScreenResize.Invoke();
  }
}

void UIAssistant::ShowPage(const std::string& name) {
  for (const Page& page : pages)
    if (page.name == name) {
      ShowPage(page, false);
      return;
    }
}

// Asking for the current page again, or for "Pause", does nothing.
void UIAssistant::ShowPage(const Page& page, bool immediate) {
  // A change asked for while a panel moves is dropped, not queued.
  if (page.name == "Pause" || CPanel::uiAnimation > 0 || currentPage == page.name || pages.empty()) return;
  previousPage = currentPage;
  currentPage = page.name;
  // A panel in both lists is shown, because page.panels is tested first; one in neither is hidden.
  for (const eng::Ref<CPanel>& panel : panels) {
    if (!panel) continue;
    if (Lists(page.panels, panel.get()))
      panel->SetVisible(true, immediate);
    else if (!Lists(page.ignoring_panels, panel.get()))
      panel->SetVisible(false, immediate);
  }
  onShowPage.Invoke(page.name);
  // A page's soundtrack has no music behind it in this edition.
  if (page.setTimeScale) world().SetTimeScale(page.timeScale);
}

// Acts on the first panel with that object name and leaves currentPage as it is.
void UIAssistant::SetPanelVisible(const std::string& name, bool visible, bool immediate) {
  for (const eng::Ref<CPanel>& panel : panels)
    if (panel && panel->gameObject().name() == name) {
      panel->SetVisible(visible, immediate);
      return;
    }
}

}  // namespace game
