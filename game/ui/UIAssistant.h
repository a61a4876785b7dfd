#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/ui/StaticEvent.h"

#include <string>
#include <vector>

namespace game {

class CPanel;

// The page system of the board's UI: named pages, each a set of panels to show and a set
// to leave alone; one page is shown at a time, each panel playing its own show or hide
// clip in unscaled time. It also tells when the screen size changes.
class UIAssistant : public eng::Component {
 public:
  struct Page {
    std::string name;
    std::vector<eng::Ref<CPanel>> panels;
    std::vector<eng::Ref<CPanel>> ignoring_panels;
    std::string soundtrack = "-";
    bool show_ads = false;
    bool default_page = false;
    bool setTimeScale = false;
    float timeScale = 1.0f;
  };

  static eng::Ref<UIAssistant> main;
  static StaticEvent<> onScreenResize;
  static StaticEvent<const std::string&> onShowPage;

  std::vector<eng::Ref<eng::Transform>> UImodules;
  eng::Vector2 screenSize;
  std::vector<eng::Ref<CPanel>> panels;
  std::vector<Page> pages;
  std::string currentPage;
  std::string previousPage;

  void ShowPage(const std::string& name);
  void ShowPage(const Page& page, bool immediate);
  void SetPanelVisible(const std::string& name, bool visible, bool immediate);

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace game
