#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "game/app/Result.h"
#include "game/rules/RulesTypes.h"
#include "game/ui/LerpLabelPoint.h"
#include "game/ui/UiBase.h"

#include <functional>
#include <vector>

namespace game {

class ItemResultIcon;

// The stage result: the cleared stage's title, the gold and the sub-mission reward counted
// up, and one icon per party hero filling its experience gauge. Its buttons stay hidden until
// the level's end has shown its other rewards; Next, Retry and Map close it with the answer.
class UiResult : public UiBase {
 public:
  static eng::Ref<UiResult> ins;
  static constexpr int kIcons = 6;
  static constexpr float kIconGap = 0.35f;
  static constexpr float kCountSeconds = 1.0f;
  using OnClosed = std::function<void(Result)>;

  std::vector<eng::AudioClipHandle> audioClips;
  eng::Ref<eng::Transform> tnBody;
  eng::Ref<eng::GameObject> tnBtns;
  Result result = Result::Null;
  OnClosed onClosed;
  std::function<void()> onEndItemUpdate;
  int rewardItemId = -1;
  bool visibleBtn = false;
  eng::TemplateRef goRes;
  eng::Ref<eng::UIGrid> uiGrid;
  std::vector<eng::Ref<ItemResultIcon>> listItems;
  eng::Ref<LerpLabelPoint> lerpLbClearGold;
  int missionRewardId = 0;
  int missionRewardValue = 0;
  eng::Ref<eng::GameObject> goIconDia, goIconGold, goIconHeart, goIconTime;
  eng::Ref<LerpLabelPoint> lerpLbMissionRewardValue;
  eng::Ref<eng::UILabel> lbClearTitle;
  eng::Ref<eng::UILabel> lbNext, lbRetry, lbMap;

  bool isOpen() const { return gameObject().activeSelf(); }
  bool buttonsShown() const { return isOpen() && tnBtns && tnBtns->activeSelf(); }

  void MakeSingleton() override;
  void BringIn() override {}
  void BringIn(OnClosed closed, std::function<void()> endItemUpdate, int getCoin, std::vector<UiResultData> listResultData,
               int rewardItem, int missionReward, int missionValue, bool showButtons);
  void ShowBtn(OnClosed closed);
  void DissMiss() override;

  void OnClick_Next();
  void OnClick_Retry();
  void OnClick_Map();
  // The back key and the blind: the result is answered by its buttons only.
  void OnTryClose() {}

 protected:
  void Awake() override { MakeSingleton(); }
  void OnDestroy() override;

 private:
  eng::Routine Opening(int getCoin, std::vector<UiResultData> list);
  eng::Routine IconRoutine(std::vector<UiResultData> list);
  void BuildIcons();
  void ShowButtonsAndOffers();
  void Refused(Result check, std::function<void()> afterOk);
  // Closes with the answer when the stage may be played; else the refusal and what its OK does.
  void Leave(int stage, Result answer, bool bagToInventory);
};

}  // namespace game
