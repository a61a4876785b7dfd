#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/session/LevelProfile.h"

#include <string>
#include <vector>

namespace eng {
class Transform;
class UIButton;
}  // namespace eng

namespace game {

// A toggle that equips a start-up booster for the next level. The bag of equipped names
// outlives the level: only a booster that starts on the board takes its name out.
class SUBoosterButton : public eng::Component {
 public:
  std::string boosterItemId;
  eng::Ref<eng::GameObject> selected;
  eng::Ref<eng::GameObject> unselected;
  std::vector<Limitation> limitationMask;  // set on the button, not read
  eng::Ref<eng::UIButton> button;
  static std::vector<std::string> bag;

  bool equiped() const { return _equiped; }
  void SetEquiped(bool on);
  void OnClick();

  // One booster object per equipped name, under the board's cell folder.
  static void Generate(eng::Transform* parent);
  // The template a name makes; empty for a name that makes nothing.
  static std::string TemplateOf(const std::string& itemId);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  bool _equiped = false;
};

}  // namespace game
