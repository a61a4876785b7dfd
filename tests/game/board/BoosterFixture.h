/*
 * Builds the scene the booster tests play in: a camera, the touch control, a profile holding
 * items, and a set of pages. Each tap booster is a component on its page's panel, which starts
 * inactive, so a test begins by showing that page. The helpers stock items, turn board cells into
 * injected screen taps, and run time at 60 frames a second.
 */
#pragma once

#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "game/board/BoosterButton.h"
#include "game/board/ControlAssistant.h"
#include "game/board/InLevelBoosters.h"
#include "game/board/ItemCounter.h"
#include "game/player/ProfileAssistant.h"
#include "game/ui/CPanel.h"
#include "game/ui/UIAssistant.h"
#include "tests/game/board/MovesFixture.h"

#include <string>

namespace game::test {

// A board with the touch input, a board profile, and the level's pages: "Field", "Store" and
// one page per tap booster whose panel holds the booster.
class BoosterFixture : public MovesFixture {
 protected:
  void SetUp() override {
    MovesFixture::SetUp();
    eng::World& w = host.world();
    eng::GameObject* camGo = w.CreateObject("Main Camera");
    camGo->transform().SetPosition({0, 0, -10});
    cam = camGo->AddComponent<eng::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 4;
    control = w.CreateObject("ControlAssistant")->AddComponent<ControlAssistant>();
    control->controlCamera = cam;
    // Matches the mouse pointer that TapAt injects.
    control->isMobilePlatform = false;
    profiles = w.CreateObject("ProfileAssistant")->AddComponent<ProfileAssistant>();
    // Own and Owned read through this profile without a check, so it must exist before either is
    // called.
    profiles->local_profile = UserProfile{};

    // Created before the panels and pages, because Panel and AddPage append to its lists.
    ui = w.CreateObject("UIAssistant")->AddComponent<UIAssistant>();
    // Added first, so ui->pages.front() is the board's page wherever the tests return to it.
    AddPage("Field", Panel("FieldPanel"));
    AddPage("Store", Panel("StorePanel"));
    cut = BoosterPanel<BoosterCut>("Spoon");
    finger = BoosterPanel<BoosterFinger>("Finger");
    hand = BoosterPanel<BoosterSwitch>("Hand");
    ui->ShowPage(ui->pages.front(), true);
    host.StepFrame();
  }
  void TearDown() override {
    // Both values are static and outlive the fixture; left alone, the next test would start with
    // an old selection or a shaker that refuses to work.
    BoosterButton::boosterSelectedId.clear();
    BoosterShake::busy = false;
    MovesFixture::TearDown();
  }

  CPanel* Panel(const std::string& name) {
    eng::GameObject* go = host.world().CreateObject(name);
    // Switched off before components are added, so the panel and a booster put on it later start
    // inactive.
    go->SetActive(false);
    auto* panel = go->AddComponent<CPanel>();
    ui->panels.push_back(panel);
    return panel;
  }
  void AddPage(const std::string& name, CPanel* panel) {
    UIAssistant::Page page;
    page.name = name;
    page.panels = {panel};
    ui->pages.push_back(page);
  }
  template <class T>
  T* BoosterPanel(const std::string& page) {
    CPanel* panel = Panel(page + "Panel");
    AddPage(page, panel);
    return panel->gameObject().AddComponent<T>();
  }

  void Own(const std::string& item, int count) { profiles->local_profile->SetItem(item, count); }
  int Owned(const std::string& item) { return profiles->local_profile->Item(item); }
  std::string Page() { return ui->currentPage; }

  eng::Vector2 ScreenOf(int x, int y) {
    eng::Vector3 p = cam->WorldToScreenPoint(CellPosition(x, y, width, height));
    return {p.x, p.y};
  }
  void TapAt(eng::Vector2 screen) {
    host.input().InjectTap(screen, eng::PointerKind::Mouse);
    host.StepFrame();
  }
  void TapCell(int x, int y) { TapAt(ScreenOf(x, y)); }
  // Rounds to the nearest whole frame: 0.85 s is 51 frames and 1.9 s is 114.
  void Seconds(float s) { host.StepFrames(static_cast<int>(s * 60 + 0.5f)); }

  eng::Ref<eng::Camera> cam;
  eng::Ref<ControlAssistant> control;
  eng::Ref<ProfileAssistant> profiles;
  eng::Ref<UIAssistant> ui;
  eng::Ref<BoosterCut> cut;
  eng::Ref<BoosterFinger> finger;
  eng::Ref<BoosterSwitch> hand;
};

}  // namespace game::test
