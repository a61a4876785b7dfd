#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasWidgets.h"
#include "engine/ui/UILabel.h"
#include "game/session/LevelProfile.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace game {

// "{0} / {1}" of the level's goal: jellies or blockers cleared of all, or sugar dropped of
// the target, refreshed every updateTime seconds.
class TargetCounter : public eng::ClonableComponent<TargetCounter> {
 public:
  FieldTarget fieldTarget = FieldTarget::None;
  float updateTime = 0.2f;
  float elapsTime = 0;
  eng::Ref<eng::UILabel> lbText;
  std::function<void()> onUpdateDisplay;

  // The two numbers for a goal kind; false for a kind without a counter.
  static bool Numbers(FieldTarget kind, int& done, int& of);

 protected:
  void Start() override;
  void Update() override;

 private:
  void Show();
};

// The level's goal in one or two fixed English sentences.
class TargetDescriptionDisplay : public eng::ClonableComponent<TargetDescriptionDisplay> {
 public:
  eng::Ref<eng::CanvasText> text;

  static std::string Describe(const LevelProfile* profile);

 protected:
  void OnEnable() override;
};

// The icon of the booster last chosen in the booster store.
class SelectedBoosterIcon : public eng::ClonableComponent<SelectedBoosterIcon> {
 public:
  eng::Ref<eng::CanvasImage> image;
  std::vector<std::string> icons;  // sprite names
  std::vector<std::string> names;  // catalog names, parallel to icons

 protected:
  void OnEnable() override;
};

// Shows its direct children only for the listed limit kinds.
class LimitationMask : public eng::ClonableComponent<LimitationMask> {
 public:
  std::vector<Limitation> visibleMask;

 protected:
  void OnEnable() override;
};

// Shows its direct children only for the listed goal kinds.
class ModeMask : public eng::ClonableComponent<ModeMask> {
 public:
  std::vector<FieldTarget> visibleMask;
  bool Lists(FieldTarget kind) const;

 protected:
  void OnEnable() override;
};

// What is left to collect of each colour, a counter per colour shown while above 0.
class ColorTargetBar : public eng::ClonableComponent<ColorTargetBar> {
 public:
  std::array<eng::Ref<eng::Transform>, 6> items;
  std::array<eng::Ref<eng::CanvasText>, 6> counters;
  eng::Ref<ModeMask> modeMask;
  int z = 0;
  bool active = true;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
};

}  // namespace game
