#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"

namespace game {

// Base of the small label views that refresh whenever they are shown.
class ViewBase : public eng::Component {
 public:
  virtual void UpdateDisaply() = 0;
  virtual void UpdateDisplay_OnEnable() = 0;

 protected:
  void OnEnable() override { UpdateDisplay_OnEnable(); }
};

// "Last updated : ..." with the player record's cloud label.
class ViewLastUpdate : public ViewBase {
 public:
  eng::Ref<eng::UILabel> lbText;
  void UpdateDisaply() override;
  void UpdateDisplay_OnEnable() override { UpdateDisaply(); }

 protected:
  void Awake() override;
};

// The game's version, "ver.1.0.0".
class ViewGameVersion : public eng::Component {
 public:
  eng::Ref<eng::UILabel> lbVersion;

 protected:
  void OnEnable() override;
};

// The reward of the selected stage's sub-mission: one row for its kind of goods.
class ViewMissionReward : public eng::Component {
 public:
  eng::Ref<eng::GameObject> goDia, goTime, goLife, goGold;
  eng::Ref<eng::UILabel> lbDia, lbLife, lbGold, lbTime;
  void UpdateDisplay();
};

}  // namespace game
