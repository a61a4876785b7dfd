#pragma once

#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/ui/UILabel.h"
#include "game/battle/BattleTypes.h"
#include "game/ui/UiBase.h"

#include <string>

namespace game {

// The kind of a floating battle text, which gives its colour.
enum class MsgType : int { PlayerDamage = 0, PlayerHeal = 1, EnemyDamaga = 2 };

// One floating text: it plays its rise and destroys itself.
class UiGameMessageItem : public eng::ClonableComponent<UiGameMessageItem> {
 public:
  eng::Ref<eng::UILabel> lbMsg;
  float destoryTime = 1;
  eng::Ref<PRealTimeAnimation> ani;

  void PlayOneShot(const std::string& msg, MsgType kind);
  // The label's top gradient colour and text for a kind.
  static eng::Color TopColor(MsgType kind);
  static std::string Text(const std::string& msg, MsgType kind);

 private:
  eng::Routine LiveThenGo();
};

// Floats battle texts over units: a unit's world position in the battle camera becomes the
// same place on the UI.
class UiGameMessage : public UiBase {
 public:
  static eng::Ref<UiGameMessage> ins;

  eng::Ref<eng::Transform> tnBody;
  eng::Ref<eng::Camera> battleCam;
  eng::TemplateRef itemGameMessage;

  // Registers without hiding: the texts float whenever a unit is hit.
  void MakeSingleton() override { ins = this; }
  void BringIn() override {}
  void DissMiss() override {}
  // Returns the text made, or null without a template.
  UiGameMessageItem* PlayOneShot(const std::string& msg, UnitType unitType, eng::Vector3 posDamage);

 protected:
  void Awake() override { MakeSingleton(); }
};

}  // namespace game
