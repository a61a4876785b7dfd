#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace game {

// A monster's card: its picture and name, for the roster's enemy at an index. The lobby's
// stage info shows a row of them.
class ItemPauseMonter : public eng::Component {
 public:
  int enemyIdx = 0;
  eng::Ref<eng::UISprite> spFace;
  eng::Ref<eng::UILabel> lbName;
  // The card alone in its row.
  bool onlyOne = false;
  bool focused = false;

  // Scale in percent.
  void SetScale(int percent);
  // The picture of the monster, in the monster's own colour.
  void MakeManekin();
  void UpdateDisplay(bool focus);

  // The code of the roster's enemy at enemyIdx, -1 when there is none.
  int MonsterCode() const;
};

}  // namespace game
