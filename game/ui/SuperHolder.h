#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"
#include "engine/core/Resources.h"

#include <string>

namespace game {

// Assets shared by every screen, set in its template "Super/SuperHolder".
class SuperHolder : public eng::Component {
 public:
  static constexpr const char* kTemplate = "Super/SuperHolder";
  static eng::Ref<SuperHolder> ins;

  eng::AudioClipHandle clipBtnClick;
  std::string atlasWeapon;
  std::string atlasAcc;
  eng::TemplateRef levelButton;
  eng::TemplateRef resLabelAnim;

  // Makes the holder from its template once and returns it; null (logged) without one.
  static SuperHolder* Create();
  // A new copy of the stage map's level button under parent; the caller takes its
  // level-button component.
  eng::GameObject* GetLevelButton(eng::Transform* parent = nullptr) const;

 protected:
  void Awake() override { ins = this; }
};

}  // namespace game
