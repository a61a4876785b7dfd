#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "game/app/Result.h"
#include "game/battle/ItemPauseMonter.h"
#include "game/ui/UiBase.h"

#include <vector>

namespace game {

// The stage-info popup a tap on a map level opens: the stage, its clear gold, a row of
// its enemies, Play and Close.
class UiLevelInfo : public UiBase {
 public:
  static eng::Ref<UiLevelInfo> ins;

  eng::Ref<PRealTimeAnimation> anim;
  eng::Ref<eng::Transform> tnBody;
  int level = 0;
  eng::Ref<eng::UILabel> lbRewardClearBonus;
  eng::Ref<eng::UILabel> lbLevel;
  // The captions that follow the language.
  eng::Ref<eng::UILabel> lbEnemies;
  eng::Ref<eng::UILabel> lbReward;
  eng::Ref<eng::UILabel> lbPlay;
  eng::Ref<eng::UILabel> lbClose;
  int lastShowStage = -1;
  // The monster card every enemy of the row is made from.
  eng::TemplateRef res;
  eng::Ref<eng::UIGrid> uiGrid;
  std::vector<eng::Ref<ItemPauseMonter>> listItemPauseMonster;

  bool isOpen() const { return gameObject().activeSelf(); }

  void MakeSingleton() override;
  void BringIn() override {}
  void BringIn(int lv);
  void DissMiss() override;

  void UpdateDisplay();
  void UpdateRewardGold();
  void UpdateLevel();
  void Show_Enemy();
  // Card scale in percent for a row of n enemies.
  static int CardScale(int n);

  void OnBtnPlay();
  void OnBtnClose() { DissMiss(); }
  void OnExit() { DissMiss(); }
  void OpenInventory(Result result);
  void OnSelect_UiNoMoreHeart(Result result);

 protected:
  void Awake() override { MakeSingleton(); }

 private:
  Look look() const;
};

}  // namespace game
