/*
 * Presents the rewards of a cleared stage and takes the player's way onward. BringIn stores the
 * callbacks and values, Opening starts the counters, and IconRoutine then plays the hero icons one
 * after another. The buttons appear at the end of that routine if the caller asked for them,
 * otherwise when ShowBtn is called. Next and Retry must pass a play check in Leave before the
 * popup closes; Map closes it directly. The answer travels in the result field, which has to be
 * set before DissMiss hands it to onClosed.
 */
#include "game/session/UiResult.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/data/ItemStage.h"
#include "game/data/Msg.h"
#include "game/lobby/UiReview.h"
#include "game/rules/GameSetting.h"
#include "game/rules/GameSystem.h"
#include "game/session/ItemResultIcon.h"
#include "game/session/SessionAssistant.h"
#include "game/shop/UiPackage.h"
#include "game/ui/UiMsg.h"
#include "game/ui/UiText.h"
#include "game/ui/Util.h"

#include <algorithm>

namespace game {

eng::Ref<UiResult> UiResult::ins;

void UiResult::MakeSingleton() {
  ins = this;
  gameObject().SetActive(false);
}

void UiResult::OnDestroy() {
  if (ins == this) ins.Reset();
}

void UiResult::BringIn(OnClosed closed, std::function<void()> endItemUpdate, int getCoin,
                       std::vector<UiResultData> listResultData, int rewardItem, int missionReward, int missionValue,
                       bool showButtons) {
  missionRewardId = missionReward;
  missionRewardValue = missionValue;
  // Wiped for each showing, so a close without a button reports Null and not the answer of the
  // last stage.
  result = Result::Null;
  onClosed = std::move(closed);
  onEndItemUpdate = std::move(endItemUpdate);
  visibleBtn = showButtons;
  rewardItemId = rewardItem;
  gameObject().SetActive(true);
  if (tnBtns) tnBtns->SetActive(false);
  // The list is moved by value through both routines, since each runs over many frames and must
  // own its data.
  StartPopupRoutine(Opening(getCoin, std::move(listResultData)), "UiResult.Opening");
}

void UiResult::BuildIcons() {
  // The icons are made on the first showing and reused later; Opening calls Init on each to reset
  // it.
  if (!listItems.empty() || !uiGrid) return;
  for (int i = 0; i < kIcons; ++i) {
    eng::GameObject* go = goRes ? Util::Instantiate(goRes, &uiGrid->transform()) : nullptr;
    ItemResultIcon* icon = go ? go->GetComponent<ItemResultIcon>() : nullptr;
    if (!icon) break;
    Util::InitTransform(go->transform());
    listItems.emplace_back(icon);
  }
  uiGrid->Reposition();
}

eng::Routine UiResult::Opening(int getCoin, std::vector<UiResultData> list) {
  SetState(UiState::BringIn);
  SetUiAnimation(true);
  if (tnBody) Util::HideBody(*tnBody);
  BlindOn([] {});
  PushBackHandler(BackEvent::Of(this, &UiResult::OnTryClose));

  BuildIcons();
  for (const eng::Ref<ItemResultIcon>& icon : listItems)
    if (icon) icon->Init();
  co_await eng::NextFrame{};

  if (tnBody) Util::ShowBody(*tnBody);
  // Gold: with gold from monsters the stage's share and theirs, "{0}({1})".
  const int fromMonsters = SessionAssistant::main ? SessionAssistant::main->coinFromMonster : 0;
  // getCoin already includes the monsters' gold, so that share is subtracted first. With 120 in
  // all and 20 from monsters the label counts up to 100 with 20 in the brackets.
  if (lerpLbClearGold) {
    if (fromMonsters > 0)
      lerpLbClearGold->Lerp(0, getCoin - fromMonsters, fromMonsters, std::string(Msg::VAL_BRACE), kCountSeconds);
    else
      lerpLbClearGold->Lerp(0, getCoin, kCountSeconds);
  }
  const std::pair<int, eng::Ref<eng::GameObject>*> icons[] = {
      {1, &goIconDia}, {2, &goIconGold}, {3, &goIconHeart}, {4, &goIconTime}};
  // Shows the one icon whose id matches and hides the rest. An id outside 1 to 4, such as the
  // default 0, hides all four.
  for (auto [id, icon] : icons)
    if (*icon) (*icon)->SetActive(id == missionRewardId);
  if (lerpLbMissionRewardValue) lerpLbMissionRewardValue->Lerp(0, missionRewardValue, kCountSeconds);
  if (lbClearTitle)
    SetLabelText(*lbClearTitle, Util::Format(Msg::CLEAR_STAGE, {std::to_string(GameSetting::selectedLevel())}));
  SetUiAnimation(false);
  SetState(UiState::Opend);
  // Started as its own routine once the popup counts as open, so the icons don't hold up the
  // opened state.
  StartRoutine(IconRoutine(std::move(list)), "UiResult.Icons");
}

eng::Routine UiResult::IconRoutine(std::vector<UiResultData> list) {
  // A party smaller than the six places leaves the rest out of sight.
  const size_t n = std::min(list.size(), listItems.size());
  for (size_t i = 0; i < n; ++i) {
    if (ItemResultIcon* icon = listItems[i].get()) {
      icon->data = list[i];
      icon->Play();
    }
    // Waits after the last icon too: six heroes take 6 * 0.35 = 2.1 seconds before the end
    // callback. A missing icon still uses up its turn.
    co_await eng::WaitSeconds{kIconGap};
  }
  // The callback runs before the buttons are considered, so whatever it does at once comes ahead
  // of them.
  if (onEndItemUpdate) onEndItemUpdate();
  if (visibleBtn) ShowButtonsAndOffers();
}

void UiResult::ShowBtn(OnClosed closed) {
  // Replaces the callback given to BringIn; from here on the answer goes to this one.
  onClosed = std::move(closed);
  ShowButtonsAndOffers();
}

void UiResult::ShowButtonsAndOffers() {
  if (tnBtns) tnBtns->SetActive(true);
  if (lbNext) SetLabelText(*lbNext, Msg::NEXT_STAGE());
  if (lbRetry) SetLabelText(*lbRetry, Msg::RETRY());
  if (lbMap) SetLabelText(*lbMap, Msg::WORLD());
  if (UiReview::ins) UiReview::ins->ShowReviewPopup();
  if (UiPackage::ins) UiPackage::ins->ShowPackagePopup();
}

void UiResult::DissMiss() {
  BlindOff();
  RemoveBackHandler();
  // There is no hide clip. The object is switched off before the callback, so isOpen is already
  // false when the receiver acts.
  gameObject().SetActive(false);
  if (onClosed) onClosed(result);
}

void UiResult::Refused(Result check, std::function<void()> afterOk) {
  if (!myPanel) return;
  UiMsg::OnClosed done;
  // The message offers only a Yes button, so its own Result says nothing and is dropped. Without a
  // follow-up the callback stays empty.
  if (afterOk) done = [afterOk = std::move(afterOk)](Result) { afterOk(); };
  UiMsg::Create_BringIn(PopupType::Yes, check, *myPanel, std::move(done), transform().parent());
}

void UiResult::Leave(int stage, Result answer, bool bagToInventory) {
  // A missing GameSystem counts as Fail, which shows the refusal and keeps the result popup open.
  const Result check = GameSystem::ins ? GameSystem::ins->CheckToPlay(stage) : Result::Fail;
  if (check == Result::Success) {
    result = answer;
    DissMiss();
    return;
  }
  std::function<void()> afterOk;
  // Only two refusals lead anywhere after OK: no hearts opens the shop, and a full bag opens the
  // inventory when the caller allows it. Other refusals just show their message, and the player
  // can choose again.
  if (check == Result::NoHeart)
    afterOk = [] {
      if (GameSystem::ins) GameSystem::ins->PopUp_OpenShop();
    };
  if (check == Result::NoEmptyBag && bagToInventory)
    afterOk = [] {
      if (GameSystem::ins) GameSystem::ins->OpenInventory();
    };
  Refused(check, std::move(afterOk));
}

// The next stage is only checked here, not selected; acting on the answer is left to the receiver
// of onClosed.
void UiResult::OnClick_Next() { Leave(ItemStage::GetNextStage(GameSetting::selectedStageIdxA()), Result::Next, true); }

// A full bag on a retry says so only: the inventory is the next stage's way.
void UiResult::OnClick_Retry() { Leave(GameSetting::selectedStageIdxA(), Result::TryAgain, false); }

void UiResult::OnClick_Map() {
  // Going back to the map plays no stage, so it skips the check that Leave makes.
  result = Result::GoToWorld;
  DissMiss();
}

}  // namespace game
