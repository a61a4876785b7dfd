#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "game/app/Result.h"
#include "game/ui/UiBase.h"

#include <functional>
#include <vector>

namespace game {

class ItemPauseMonter;

// The level's pause popup: the stage, the gold its clear gives and a card for every monster
// with a kill mark on those already down. Its answers are continue (also the back key and
// the blind), the world map, the smithy and the stage again; the opener acts and closes it.
class UiPause : public UiBase {
 public:
  static eng::Ref<UiPause> ins;
  using OnSelect = std::function<void(Result)>;

  eng::Ref<PRealTimeAnimation> animBody;
  eng::Ref<eng::Transform> tnBody;
  OnSelect onSelect;
  // Set by every level's set-up: the cards still have to be built for the new stage.
  bool newStage = true;
  eng::TemplateRef res;
  eng::Ref<eng::UIGrid> uiGrid;
  std::vector<eng::Ref<ItemPauseMonter>> listItemPauseMonster;
  // Enemy positions whose kill mark has been played.
  std::vector<int> listMonsterKillCheck;
  eng::Ref<eng::UILabel> lbStage;
  eng::Ref<eng::UILabel> lbRewardClearBonus;
  eng::Ref<eng::UILabel> lbTitle, lbReward, lbEnemies;
  eng::Ref<eng::UILabel> lbResume, lbWorld, lbSmith, lbRetry;

  bool isShown() const { return gameObject().activeSelf(); }

  void MakeSingleton() override;
  void BringIn() override {}
  // Keeps the handler (also while open); opens unless open already.
  void BringInA(OnSelect handler);
  void DissMiss() override;

  void OnBtnClose() { Select(Result::No); }
  void OnTryClose() { Select(Result::No); }
  void OnBtnGoToWorld() { Select(Result::GoToWorld); }
  void OnBtnGoToUpgrade() { Select(Result::GoToUpgrade); }
  void OnBtnAgain() { Select(Result::TryAgain); }
  // An answer goes to the opener, while the popup is open or opening.
  void Select(Result answer);

  // Model scale of each of n cards, and the grid's cell width for them.
  static float CardScale(int n);
  static float CellWidth(int n);

 protected:
  void Awake() override { MakeSingleton(); }
  void OnDestroy() override;

 private:
  Look look() const;
  eng::Routine Opening();
  void FillStage();
  void BuildCards();
  void ShowKillMarks();
};

}  // namespace game
