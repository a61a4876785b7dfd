#pragma once

#include "content/ui/PopupTemplates.h"
#include "content/ui/PopupTestScene.h"
#include "engine/core/World.h"
#include "engine/host/Presentation.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "game/audio/PSoundManager.h"
#include "game/rules/GameSystem.h"
#include "game/ui/PBackKeyManager.h"
#include "game/ui/SuperHolder.h"
#include "game/ui/UiBase.h"
#include "game/ui/UiBlind.h"
#include "game/ui/UiCam.h"
#include "game/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace game::test {

// A popup built like the pause popup: the shared show and hide routines, a try-close that
// only counts (the opener decides whether to close).
class ProbePopup : public UiBase {
 public:
  static ProbePopup* Make(eng::World& world, eng::Transform& parent, const std::string& name, int depth) {
    eng::GameObject* go = world.CreateObject(name, &parent);
    go->SetLayer(eng::UIRoot::kUiLayer);
    auto* panel = go->AddComponent<eng::UIPanel>();
    panel->depth = depth;
    auto* popup = go->AddComponent<ProbePopup>();
    popup->myPanel = panel;
    eng::GameObject* body = world.CreateObject("Body", &go->transform());
    popup->body = &body->transform();
    return popup;
  }

  eng::Ref<eng::Transform> body;
  int tryCloseCalls = 0;

  void MakeSingleton() override { gameObject().SetActive(false); }
  void BringIn() override { OpenPopup(Look{body, nullptr}, BackEvent::Of(this, &ProbePopup::TryClose)); }
  void DissMiss() override { ClosePopup(Look{body, nullptr}); }
  void TryClose() { ++tryCloseCalls; }
};

// A lobby-like set-up: UI root and camera, rules service, back-key stack, sound manager and
// shared assets, with the popup templates registered.
class PopupScene : public ::testing::Test {
 protected:
  void SetUp() override {
    UiSystem::ResetCounters();
    content::RegisterPopupTemplates(world());
    root = eng::UIRoot::Create(world());
    root->gameObject().AddComponent<UiRootMain>();
    root->camera()->gameObject().AddComponent<UiCam>();
    GameSystem::Create()->SetHooks(std::make_shared<content::PopupRulesHooks>());
    PBackKeyManager::Create();
    PSoundManager::Create(0.6f, 1.0f);
    SuperHolder::Create();
    host.StepFrame();
    recorder()->ClearRecords();
  }
  void TearDown() override { UiSystem::ResetCounters(); }

  eng::World& world() { return host.world(); }
  eng::HeadlessMixer* recorder() { return eng::Presentation::Of(world()).recorder(); }
  eng::Transform& rootTransform() { return root->transform(); }
  size_t Clicks() { return recorder()->Find(eng::AudioRecord::Kind::Play, "Click.wav").size(); }
  void PressBack() {
    host.input().InjectKeyPress(eng::Key::Escape);
    host.StepFrame();
  }
  // A tap in the screen's top-left corner, where only a blind can be.
  void TapCorner() {
    host.input().InjectTap({20, 1260});
    host.StepFrame();
  }
  // Steps until no popup animates; false when that took more than a second.
  bool SettleUi() { return host.UpdateUntil(60, [] { return !UiSystem::IsUiBlock(); }); }

  eng::HeadlessHost host;
  eng::UIRoot* root = nullptr;
};

}  // namespace game::test
