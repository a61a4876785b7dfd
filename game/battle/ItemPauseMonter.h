#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "game/ui/PRealTimeAnimation.h"

namespace game {

class BattleUnit;

// A monster's card: a display copy of one enemy of the stage with its name, max HP and attack,
// and a kill mark. The pause popup and the lobby's stage info show a row of them.
class ItemPauseMonter : public eng::Component {
 public:
  static constexpr const char* kKillReadyClip = "FocusSpriteReady";
  static constexpr const char* kKillClip = "FocusSprite";
  static constexpr float kOnlyOneLabelScale = 1.3f;
  // The model sits at this widget depth of the card's panel.
  static constexpr int kModelDepth = 7;

  // The enemy's position in the stage; -1 when made.
  int index = -1;
  eng::Ref<eng::Transform> tnMonster;
  eng::Ref<PRealTimeAnimation> animKill;
  eng::Ref<eng::GameObject> goManekin;
  eng::Ref<eng::Transform> tnDescRoot;
  bool youAreOnlyOne = false;
  eng::Ref<eng::UILabel> lbHp;
  eng::Ref<eng::UILabel> lbAtk;
  eng::Ref<eng::UILabel> lbName;
  // The kill mark played at the last refresh.
  bool killShown = false;

  // The scale of the display copy: model units to the card's pixels.
  void SetScale(float scale);
  // A fresh display copy of the enemy at index, built from its set-up alone: the live unit's
  // busy flag, hit points and routines are never copied.
  void MakeManekin();
  void UpdateDisplay(bool playAnim);

  // The code of the roster's enemy at index, -1 when there is none.
  int MonsterCode() const;
};

}  // namespace game
