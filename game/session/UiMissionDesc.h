#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/app/Result.h"
#include "game/session/LevelProfile.h"
#include "game/ui/UiBase.h"

#include <functional>
#include <vector>

namespace game {

class ViewMissionReward;

// One colour cell of the description: the hero's face of the colour and its goal at the start.
class MissionTargetViewer : public eng::ClonableComponent<MissionTargetViewer> {
 public:
  int jellyId = -1;
  FieldTarget fieldTarget = FieldTarget::None;
  eng::Ref<eng::UISprite> stColorTarget;
  eng::Ref<eng::UILabel> lbCountTarget;

  void UpdateDisplay();

 protected:
  void RemapClone(const std::function<eng::Object*(eng::Object*)>& map) override;
};

// The sub-mission's description: it opens as a level starts and when the player taps the
// sub-mission panel, shows the goal and its reward, and stamps "clear" once per level when
// the goal is met. The opener decides what an answer does and closes it.
class UiMissionDesc : public UiBase {
 public:
  static eng::Ref<UiMissionDesc> ins;
  // The clear stamp has been played in this level.
  static bool wasPlayClearAnimation;

  eng::Ref<PRealTimeAnimation> animBody;
  eng::Ref<eng::Transform> tnBody;
  eng::Ref<eng::GameObject> goClear;
  eng::Ref<PRealTimeAnimation> animClear;
  eng::Ref<ViewMissionReward> viewMissionReward;
  std::function<void(Result)> onSelect;
  std::function<void()> onClosed;
  float colorItemScale_1 = 2;
  float colorItemScale_3 = 1;
  eng::Ref<eng::GameObject> goBlock, goJelly, goSugar, goColor;
  eng::Ref<eng::UILabel> lbColor, lbBlock, lbBlackVal, lbJelly, lbJellyVal, lbSugar, lbSugarVal, lbSubTitle;
  eng::Ref<eng::UIGrid> gridColor;
  eng::Ref<eng::UILabel> lbClose;  // the close button's caption, in the current language
  eng::Ref<eng::GameObject> res;  // one colour cell, kept hidden under the popup
  std::vector<eng::Ref<MissionTargetViewer>> colorMissionItems;

  void MakeSingleton() override;
  // The argument-less open and close do nothing here.
  void BringIn() override {}
  void DissMiss() override {}
  // Ignored while shown.
  void BringIn(std::function<void(Result)> select);
  // Only while shown.
  void DissMiss(std::function<void()> closed);
  // The close button, the blind and the back key: answers Close.
  void OnBtnClose();
  void UpdateDisplay();

  bool isOpen() const { return gameObject().activeSelf(); }
  // An answer as a button gives it; nothing when it is not open.
  void Answer(Result result);
  // The grid's scale for n colour cells (clamped to 1..3).
  static float GridScale(float scale1, float scale3, int n);

 protected:
  void Awake() override { MakeSingleton(); }

 private:
  void UpdateColorCells();
  eng::Routine OpenRoutine();
  eng::Routine CloseRoutine();
};

}  // namespace game
