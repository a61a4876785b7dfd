#pragma once

#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/app/Result.h"
#include "game/ui/UiBase.h"

#include <functional>
#include <string>

namespace game {

enum class ItemResultPopup { Reward = 0, Gamble = 1, Upgrade = 2, Info = 3 };

// One item just obtained or changed: its class, name, icon, stats and upgrade level, with a
// success or fail effect and its sound. Answers Ok, TryAgain or Null through onClosed.
class UiItemResult : public UiBase {
 public:
  static eng::Ref<UiItemResult> ins;
  static constexpr const char* kShowClip = "UiEffectIn01";

  eng::Ref<eng::Transform> tnBodyUi;
  eng::Ref<PRealTimeAnimation> animUi;

  int playStageIdx = -1;
  int showItemId = -1;
  Result result = Result::Null;
  std::function<void(Result)> onClosed;
  ItemResultPopup itemResultPopup = ItemResultPopup::Info;
  ResultBox resultParent;

  eng::Ref<eng::Transform> tnTopDesc;
  eng::Ref<eng::Transform> tnUpgrade;
  eng::Ref<eng::UILabel> lbItemName;
  eng::Ref<eng::UISprite> stIcon;
  eng::Ref<eng::GameObject> tnBtnForGame;
  eng::Ref<eng::GameObject> tnBtnForGambleUpgrade;
  eng::Ref<eng::GameObject> tnBtnForJustOk;
  eng::Ref<eng::Transform> tnDescCenter;
  eng::Ref<eng::UILabel> lbOK_Ok;
  eng::Ref<eng::UILabel> lbUpgrade_Ok;
  eng::Ref<eng::UILabel> lbUpgrade_Retry;
  eng::Ref<eng::UILabel> lbGame_Inventory;
  eng::Ref<eng::UILabel> lbGame_Smith;
  eng::Ref<eng::UILabel> lbGame_WorldMap;
  eng::Ref<eng::UILabel> lbGame_NextStage;

  // What the last effect showed and which sound box it asked for ("" for none).
  std::string lastEffect;
  std::string lastSoundBox;

  void MakeSingleton() override;
  void BringIn() override {}
  void BringIn(int playStageIdx, ItemResultPopup kind, const ResultBox& resultParent,
               std::function<void(Result)> onClosed, int rewardItemId);
  void DissMiss() override;

  void OnUiGachaOk() { Answer(Result::Ok); }
  void OnUiGachaAgain() { Answer(Result::TryAgain); }
  void OnJustClose() { Answer(Result::Null); }

  void UpdateDisplay();
  void PlayEffect();

 private:
  void Answer(Result r);
  void IgnoreBack() {}
  eng::Routine OpenRoutine();
  eng::UILabel* StatLabel(const char* path) const;
};

}  // namespace game
