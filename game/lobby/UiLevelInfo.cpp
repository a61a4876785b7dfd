/*
 * Presents one stage before play: its clear gold, a row of enemy cards and the Play button.
 * BringIn stores the level and opens the popup, with UpdateDisplay handed over to fill in the
 * contents. The enemy row is the costly part and is rebuilt just when the level differs from the
 * last one shown. OnBtnPlay selects the level and checks whether it can be played, then starts the
 * game, raises the no-hearts question or shows a message with the reason.
 */
#include "game/lobby/UiLevelInfo.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/app/MainManager.h"
#include "game/battle/UnitManager.h"
#include "game/data/ItemStage.h"
#include "game/data/Msg.h"
#include "game/lobby/UiNoMoreHeart.h"
#include "game/player/UserData.h"
#include "game/rules/GameSetting.h"
#include "game/rules/GameSystem.h"
#include "game/ui/UiMsg.h"
#include "game/ui/UiText.h"
#include "game/ui/Util.h"

#include <algorithm>

namespace game {

eng::Ref<UiLevelInfo> UiLevelInfo::ins;

void UiLevelInfo::MakeSingleton() {
  ins = this;
  gameObject().SetActive(false);
}

UiBase::Look UiLevelInfo::look() const {
  Look l;
  l.body = tnBody;
  l.anim = anim;
  return l;
}

void UiLevelInfo::BringIn(int lv) {
  // A call while the popup is open is ignored, so level cannot change under the stage on display.
  if (gameObject().activeSelf()) return;
  level = lv;
  OpenPopup(look(), BackEvent::Of(this, &UiLevelInfo::OnExit), [this] { UpdateDisplay(); });
}

void UiLevelInfo::DissMiss() { ClosePopup(look()); }

void UiLevelInfo::UpdateDisplay() {
  if (lbEnemies) SetLabelText(*lbEnemies, Msg::Get(29));
  if (lbReward) SetLabelText(*lbReward, Msg::Get(30));
  if (lbPlay) SetLabelText(*lbPlay, Msg::Get(25));
  if (lbClose) SetLabelText(*lbClose, Msg::Get(3));
  UpdateRewardGold();
  UpdateLevel();
  Show_Enemy();
}

void UiLevelInfo::UpdateRewardGold() {
  // A level without a row shows 0 gold. The cleared stages are passed as a null pointer when there
  // is no player record.
  const ItemStage* row = ItemStage::GetByLevel(level);
  int gold = row ? ItemStage::GetGoldOfStageClear(row->istageindex, UserData::data ? &UserData::data->clearStages : nullptr)
                 : 0;
  if (lbRewardClearBonus) SetLabelText(*lbRewardClearBonus, Util::IntToCost(gold));
}

void UiLevelInfo::UpdateLevel() {
  if (lbLevel) SetLabelText(*lbLevel, Util::Format("Stage {0}", {std::to_string(level)}));
}

// One or two cards keep full size, and each further card takes off ten points down to a floor of
// 40. Three enemies give 90, five give 70, and eight or more give 40.
int UiLevelInfo::CardScale(int n) { return n <= 2 ? 100 : std::max(40, 100 - 10 * (n - 2)); }

void UiLevelInfo::Show_Enemy() {
  // lastShowStage starts at -1, and opening the same level again keeps the cards already built.
  if (level == lastShowStage) return;
  lastShowStage = level;
  // The old cards are destroyed at once, so they are no longer under the grid when the new ones
  // are added and laid out.
  for (auto& card : listItemPauseMonster)
    if (card) world().DestroyImmediate(&card->gameObject());
  listItemPauseMonster.clear();
  if (!UnitManager::ins || !uiGrid) return;
  UnitManager::ins->SetBoss(level);
  // The count is taken after SetBoss has received the level. It sets the card scale here and the
  // spacing below, so both have to come from the same reading.
  const int n = int(UnitManager::ins->GetEnemyAll().size());
  const int scale = CardScale(n);
  for (int i = 0; i < n; ++i) {
    eng::GameObject* go = res ? Util::Instantiate(res, &uiGrid->transform()) : nullptr;
    auto* card = go ? go->GetComponent<ItemPauseMonter>() : nullptr;
    if (!card) break;
    listItemPauseMonster.emplace_back(card);
    Util::InitTransform(go->transform());
    go->SetActive(true);
    card->index = i;
    // The row's cards shrink whole, frame and monster alike.
    go->transform().SetLocalScale({float(scale) / 100, float(scale) / 100, 1});
    card->SetScale(100);
    card->MakeManekin();
    card->youAreOnlyOne = n == 1;
    card->UpdateDisplay(false);
  }
  // With no enemy the row stays empty: there is no width to share out.
  if (n > 0) {
    // A width of 400 is shared among the cards: four enemies get 100 each. A single card needs no
    // spacing, which also makes the offset below zero.
    uiGrid->cellWidth = n == 1 ? 0 : 400.0f / float(n);
    // The row stands centred under its caption.
    eng::Vector3 at = uiGrid->transform().localPosition();
    // The row is moved left by half the distance between its first and last card. Four cards 100
    // apart give -150 at a grid scale of 1. The grid's own scale is multiplied in because the
    // position is measured in its parent's space.
    at.x = -float(n - 1) * uiGrid->cellWidth / 2 * uiGrid->transform().localScale().x;
    uiGrid->transform().SetLocalPosition(at);
  }
  uiGrid->SetEnabled(true);
  uiGrid->Reposition();
}

void UiLevelInfo::OnBtnPlay() {
  // The level is selected first, and the stage index used for the check and for starting play is
  // read back afterwards.
  GameSetting::SetLevel(level);
  int stage = GameSetting::selectedStageIdxA();
  // With no GameSystem the check counts as failed, so the game does not start.
  Result check = GameSystem::ins ? GameSystem::ins->CheckToPlay(stage) : Result::Fail;
  if (check == Result::Success) {
    if (MainManager::ins) MainManager::ins->In_PlayGame(stage);
    return;
  }
  MainManager* director = MainManager::ins.get();
  // An empty heart count is looked at before the reason in check, so it wins over whatever other
  // failure was reported.
  if (UserData::data && UserData::data->pLive <= 0) {
    DissMiss();
    if (UiNoMoreHeart::ins) {
      // The callback captures nothing and looks up ins when the answer arrives, since this popup
      // is already closing by then.
      UiNoMoreHeart::ins->BringIn([](Result r) {
        if (ins) ins->OnSelect_UiNoMoreHeart(r);
      });
      return;
    }
    // The no-hearts question goes on the lobby's panel: this popup is on its way out.
    if (director && director->panelMsg)
      UiMsg::Create_BringIn(PopupType::YesNo, Msg::ASK_GO_HEART_SHOP(), *director->panelMsg,
                            [](Result r) {
                              if (ins) ins->OnSelect_UiNoMoreHeart(r);
                            },
                            director->tnMsgParent.get());
    return;
  }
  if (!myPanel) return;
  UiMsg::OnClosed onClosed;
  // Just the full-bag message has a follow-up: closing it leads to the inventory. For other
  // reasons onClosed stays empty.
  if (check == Result::NoEmptyBag)
    onClosed = [](Result r) {
      if (ins) ins->OpenInventory(r);
    };
  UiMsg::Create_BringIn(PopupType::Yes, check, *myPanel, std::move(onClosed), transform().parent());
}

void UiLevelInfo::OpenInventory(Result /*result*/) {
  if (MainManager::ins) MainManager::ins->OpenInventoryByUiLevelInfo();
}

// Takes the answer of both the hearts popup, which sends Buy, and the message box used in its
// place, so several results count as consent. Any other result opens no shop.
void UiLevelInfo::OnSelect_UiNoMoreHeart(Result result) {
  // The no-hearts popup closes on either answer; a message box has closed itself.
  if (UiNoMoreHeart::ins && UiNoMoreHeart::ins->isOpen()) UiNoMoreHeart::ins->DissMiss();
  // OK means "to the shop".
  if ((result == Result::Buy || result == Result::Yes || result == Result::Ok) && GameSystem::ins)
    GameSystem::ins->PopUp_OpenShop();
}

}  // namespace game
