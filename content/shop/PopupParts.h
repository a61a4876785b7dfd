#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UILabel.h"
#include "game/ui/PRealTimeAnimation.h"

// Parts the shop's and the options' popups are built from.
namespace content {

// The popup's object with its own panel at the depth, under the popup layer.
template <class T>
T* PopupRoot(eng::World& world, eng::Transform& parent, const char* name, int depth) {
  eng::GameObject* go = world.CreateObject(name, &parent);
  auto* panel = go->AddComponent<eng::UIPanel>();
  panel->depth = depth;
  T* popup = go->AddComponent<T>();
  popup->myPanel = panel;
  return popup;
}

// The body that pops in and out ("ShowPopup", "HidePopup") with its unscaled clip player;
// returns the animated object the popup's parts go under.
eng::GameObject* AnimatedBody(eng::GameObject& popup, eng::Ref<eng::Transform>& tnBody,
                              eng::Ref<game::PRealTimeAnimation>& anim);

// Makes the object take taps (the size of its sprite) with the click sound.
void Clickable(eng::GameObject& go, std::function<void()> onClick);

// Fixed captions from the translation table, set each time the popup shows: they follow the
// language, and they wait for the table, which is read only after the scene is built.
class ShownCaptions : public eng::Component {
 public:
  void Add(eng::UILabel& label, int textId) { captions_.emplace_back(&label, textId); }

 protected:
  void OnEnable() override;

 private:
  std::vector<std::pair<eng::Ref<eng::UILabel>, int>> captions_;
};

// A handler that calls the member while the target lives.
template <class T>
std::function<void()> Call(eng::Ref<T> self, void (T::*press)()) {
  return [self, press] {
    if (self) (self.get()->*press)();
  };
}

}  // namespace content
