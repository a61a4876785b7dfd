#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/session/LevelProfile.h"
#include "game/ui/UiBase.h"

#include <functional>
#include <vector>

namespace game {

// One colour's counter of the sub-mission panel: the hero's face and what is left to collect.
class ItemSubMissionColor : public eng::ClonableComponent<ItemSubMissionColor> {
 public:
  int jellyId = -1;
  eng::Ref<eng::UILabel> lbCnt;
  eng::Ref<eng::UISprite> stFace;
  eng::Ref<PRealTimeAnimation> anim;
  eng::Ref<eng::GameObject> btnQuestion;
  int lastCnt = 0;
  float updateTime = 0;
  eng::Ref<eng::GameObject> goClearEffect;

  void Init();
  void ShowBtnQuestion();
  void UpdateMissionClear();
  // What is left of this colour's goal now.
  int GoalLeft() const;

 protected:
  void Update() override;
  void RemapClone(const std::function<eng::Object*(eng::Object*)>& map) override;

 private:
  void ShowCount();
};

// The panel's body: the view of the level's goal kind, with a counter per goal colour.
class LeafMissionDisplay : public eng::ClonableComponent<LeafMissionDisplay> {
 public:
  eng::Ref<eng::GameObject> goColor, goBlock, goJelly, goSugar;
  eng::Ref<eng::UIGrid> gridColor;
  eng::Ref<eng::GameObject> res;  // one counter, kept hidden under the body
  std::vector<eng::Ref<ItemSubMissionColor>> colorMissionItems;
  bool init = false;

  void InitRes();
  void UpdateDisplay(FieldTarget kind);
  void UpdateColorMissionClear();

 private:
  void UpdateColorCounters();
};

// The in-level sub-mission panel; a tap on it opens the description. It marks the goal
// clear once and shows the clear banner then.
class UiSubMission : public UiBase {
 public:
  static eng::Ref<UiSubMission> ins;
  static constexpr float kCheckSeconds = 0.3f;
  static constexpr float kBannerSeconds = 2.0f;

  eng::Ref<eng::Transform> tnBody;
  eng::Ref<PRealTimeAnimation> anim;
  eng::Ref<eng::GameObject> goClear;
  eng::Ref<eng::GameObject> goClearForPlayer;
  eng::Ref<LeafMissionDisplay> leafMissionDisplay;

  void MakeSingleton() override;
  // Only while hidden, and only on a level with a goal kind.
  void BringIn() override;
  void DissMiss() override;
  void OnSelect_Reward();

 protected:
  void Awake() override { MakeSingleton(); }

 private:
  eng::Routine OpenRoutine();
  eng::Routine CloseRoutine();
  eng::Routine ClearCheck();
  eng::Routine ClearBanner();
};

}  // namespace game
