/*
 * Directs the upgrade scene as a set of states, each entered by its own In_ method. Enter stops
 * the routines of the state before, and the new state then starts its own, which opens or closes
 * the screens and waits for them. Requests go to GameSystem; a success plays the shared hammer
 * sequence and opens a result popup, and a refusal shows a message and returns to a screen. The
 * popup's closing callback chooses the next state. The loading flag is raised on entry and lowered
 * once the player may act again.
 */
#include "game/lobby/UpgradeManager.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/app/SceneLoader.h"
#include "game/app/UILoading.h"
#include "game/audio/PSoundManager.h"
#include "game/data/Const.h"
#include "game/lobby/UiItemResult.h"
#include "game/lobby/UiItemResult5.h"
#include "game/lobby/UiResource.h"
#include "game/lobby/UiUpgrade.h"
#include "game/lobby/UpgradeCam.h"
#include "game/lobby/UpgradeScreens.h"
#include "game/rules/GameSystem.h"
#include "game/ui/UiMsg.h"
#include "game/ui/UiSystem.h"
#include "game/ui/UiToast.h"

namespace game {

eng::Ref<UpgradeManager> UpgradeManager::ins;

namespace {

// The value is tested as a count of popup animations in progress, with zero or less meaning that
// all are still.
bool NoPopupAnimating() { return UiSystem::uiAnimationA <= 0; }

}  // namespace

void UpgradeManager::Awake() {
  ins = this;
  // The upgrade scene cannot run by itself.
  if (SceneLoader::preScene != "Main") world().scenes().LoadScene("Main", eng::LoadSceneMode::Single);
}

void UpgradeManager::Start() {
  if (PSoundManager::ins && clipBgm) PSoundManager::ins->PlayBgmFade(clipBgm);
  In_Center();
}

void UpgradeManager::Enter(State s) {
  // Routines of the old state stop here, so none of them can wake later and open screens over the
  // new state. A state must therefore call Enter before it starts its own routine.
  StopAllRoutines();
  preState = curState;
  curState = s;
}

// --- Centre view

void UpgradeManager::In_Center() {
  Enter(State::Center);
  SetLoading(true);
  StartRoutine(CenterRoutine(), "In_Center");
}

eng::Routine UpgradeManager::CenterRoutine() {
  co_await eng::NextFrame{};
  if (UILoading::ins) UILoading::ins->DissMiss();
  // On the first entry preState is Null and the camera is left alone, since its own Start places
  // it on the same pose.
  if (preState != State::Null && UpgradeCam::ins) UpgradeCam::ins->ViewCenter();
  // Only a return from the anvil finds that screen open; a successful upgrade closes it before its
  // presentation.
  if (preState == State::Upgrade && UiUpgrade::ins) UiUpgrade::ins->DissMiss();
  if (UiResource::ins) UiResource::ins->BringIn();
  if (UiUpgradeBack::ins) UiUpgradeBack::ins->BringIn();
  if (UiUpgradeMainBtns::ins) UiUpgradeMainBtns::ins->BringIn();
  eng::WaitWhile busy{[] { return UiSystem::IsUiBlock(); }};
  co_await busy;
  SetLoading(false);
}

// --- Anvil

void UpgradeManager::In_Upgrade() {
  // Enter may stop a routine before it lowers the flag itself, so the flag is lowered here and
  // raised again for the new state.
  SetLoading(false);
  Enter(State::Upgrade);
  SetLoading(true);
  if (UiUpgradeBack::ins) UiUpgradeBack::ins->DissMiss();
  if (UiUpgradeMainBtns::ins) UiUpgradeMainBtns::ins->DissMiss();
  eng::Ref<UpgradeManager> self = this;
  // After a refusal the anvil is still open, so this call returns early and the player's selection
  // is kept.
  if (UiUpgrade::ins) UiUpgrade::ins->BringIn([self](SelectState s) {
    if (!self) return;
    if (s == SelectState::Upgrade) self->In_PLayUpgrade();
    if (s == SelectState::Close) self->In_Center();
  });
  StartRoutine(UpgradeRoutine(), "In_Upgrade");
}

eng::Routine UpgradeManager::UpgradeRoutine() {
  // Input stays blocked until the closing and opening animations have both finished.
  eng::WaitUntil still{NoPopupAnimating};
  co_await still;
  SetLoading(false);
}

void UpgradeManager::In_PLayUpgrade() {
  SetLoading(false);
  Enter(State::PlayUpgrade);
  SetLoading(true);
  UiUpgrade* anvil = UiUpgrade::ins.get();
  GameSystem* rules = GameSystem::ins.get();
  if (!anvil || !rules) {
    SetLoading(false);
    return;
  }
  // Copied in slot order, so an upgrade may pass its target first or second, depending on where
  // the player put it.
  const std::vector<int> ids{anvil->selectedIds[0], anvil->selectedIds[1]};
  eng::Ref<UpgradeManager> self = this;
  auto answer = [self](const ResultBox& box, int itemId) {
    if (self) self->OnResultMix_Upgrade(box, itemId);
  };
  // The first slot's role picks the request. Stuff there means that the target lies on the second
  // slot, which is still an upgrade.
  switch (anvil->slotAnvilStates[0]) {
    case AnvilState::Mix: rules->MixItemRoutine(ids, answer); break;
    case AnvilState::Upgrade:
    case AnvilState::Stuff: rules->UpgradeItemRoutine(ids, answer); break;
    case AnvilState::Null: SetLoading(false); break;
  }
}

void UpgradeManager::OnResultMix_Upgrade(const ResultBox& resultBox, int itemId) {
  if (!resultBox.isSuccess()) {
    SetLoading(false);
    // Whatever the refusal, the shop follows: it sells the gold an upgrade needs.
    ShowRefusal(resultBox, true);
    In_Upgrade();
    return;
  }
  // The loading flag stays up from here until HammerSequence lowers it.
  StartRoutine(PlayUpgradeRoutine(resultBox, itemId), "In_PLayUpgrade");
}

eng::Routine UpgradeManager::PlayUpgradeRoutine(ResultBox box, int itemId) {
  // The gold display is refreshed before it closes, and HammerSequence brings it back at its end.
  if (UiResource::ins) {
    UiResource::ins->ChangedGold();
    UiResource::ins->DissMiss();
  }
  if (UiUpgrade::ins) UiUpgrade::ins->DissMiss();
  if (UiUpgradeBack::ins) UiUpgradeBack::ins->DissMiss();
  co_await HammerSequence(false);
  eng::Ref<UpgradeManager> self = this;
  if (UiItemResult::ins)
    UiItemResult::ins->BringIn(-1, ItemResultPopup::Upgrade, box, [self](Result r) {
      if (self) self->OnClosedUiItemResult_UpgradeAfter(r);
    }, itemId);
}

// Every answer leads back to the anvil, which opens with an empty selection because the
// presentation had closed it.
void UpgradeManager::OnClosedUiItemResult_UpgradeAfter(Result /*result*/) { In_Upgrade(); }

// --- Weapon draw

void UpgradeManager::StartGamble(int idx, GambleType type) {
  // Kept in members so that a repeat from the result popup can make the same draw again.
  gambleIdx = idx;
  gambleType = type;
  In_PlayGamble();
}

void UpgradeManager::In_PlayGamble() {
  SetLoading(false);
  Enter(State::PlayGamble);
  SetLoading(true);
  // The size of this list later picks the popup, so items of an earlier draw must not remain.
  listNewItems.clear();
  ResultBox box;
  if (GameSystem::ins) box = GameSystem::ins->GambleA(gambleIdx, gambleType, &listNewItems);
  if (!box.isSuccess()) {
    SetLoading(false);
    // The shop is offered only when cash or gold ran out; other refusals show just the message.
    ShowRefusal(box, box.detail == Result::NoCash || box.detail == Result::NoGold);
    In_Center();
    return;
  }
  StartRoutine(GambleRoutine(box), "In_PlayGamble");
}

eng::Routine UpgradeManager::GambleRoutine(ResultBox box) {
  if (UiResource::ins) {
    if (gambleIdx == Const::INDEX_GAMBLE_GOLD) UiResource::ins->ChangedGold();
    if (gambleIdx == Const::INDEX_GAMBLE_CASH) UiResource::ins->ChangedDiamond();
    UiResource::ins->DissMiss();
  }
  if (UiUpgradeBack::ins) UiUpgradeBack::ins->DissMiss();
  if (UiUpgradeMainBtns::ins) UiUpgradeMainBtns::ins->DissMiss();
  co_await HammerSequence(true);
  eng::Ref<UpgradeManager> self = this;
  auto closed = [self](Result r) {
    if (self) self->OnClosedUiItemResult_GambleAfter(r);
  };
  // A single new item uses the same popup as an upgrade, and a larger draw uses the list popup.
  if (listNewItems.size() == 1) {
    if (UiItemResult::ins) UiItemResult::ins->BringIn(-1, ItemResultPopup::Gamble, box, closed, listNewItems[0]);
  } else if (UiItemResult5::ins) {
    UiItemResult5::ins->BringIn(listNewItems, closed);
  }
}

void UpgradeManager::OnClosedUiItemResult_GambleAfter(Result result) {
  // This runs the whole request again, so a repeated draw can be refused like the first.
  if (result == Result::TryAgain)
    In_PlayGamble();
  else
    In_Center();
}

// --- Shared

eng::Routine UpgradeManager::HammerSequence(bool afterDraw) {
  // The screens closed by the caller must finish their animations before the camera starts to
  // move.
  eng::WaitUntil still{NoPopupAnimating};
  co_await still;
  if (UpgradeCam::ins) {
    // This move sets playState to Play at once, so the End awaited below belongs to it and not to
    // an earlier move.
    UpgradeCam::ins->ViewLegendNear();
    // Named, not a temporary: GCC 12 can destroy a temporary awaitable twice.
    eng::WaitUntil arrived{[] { return !UpgradeCam::ins || UpgradeCam::ins->playState == UpgradeCam::PlayState::End; }};
    co_await arrived;
  }
  if (animLegend) {
    animLegend->CrossFade("03");
    animLegend->CrossFadeQueued("01");
  }
  // From the start of the swing, the first sound comes at 2.2 seconds, the second at 2.2 + 2.7 =
  // 4.9, the flash at 5.2, and the sequence gives back control at 5.7.
  co_await eng::WaitSeconds{kWaitSwing};
  if (PSoundManager::ins && clipHammer4) PSoundManager::ins->PlayEffectOneShot(clipHammer4);
  co_await eng::WaitSeconds{kWaitHammer4};
  if (PSoundManager::ins && clipHammer1) PSoundManager::ins->PlayEffectOneShot(clipHammer1);
  co_await eng::WaitSeconds{kWaitHammer1};
  if (UiFlash::ins) UiFlash::ins->BringIn();
  // The camera moves under the flash. The move takes 1 second and the wait below 0.5, so it can
  // still be running when the result popup opens.
  if (UpgradeCam::ins) {
    if (afterDraw)
      UpgradeCam::ins->ViewLegend();
    else
      UpgradeCam::ins->ViewCenter();
  }
  co_await eng::WaitSeconds{kWaitFlash};
  if (UiFlash::ins) UiFlash::ins->DissMiss();
  SetLoading(false);
  if (UiResource::ins) UiResource::ins->BringIn();
}

void UpgradeManager::ShowRefusal(const ResultBox& box, bool openShop) {
  UiUpgrade* anvil = UiUpgrade::ins.get();
  // Messages are hung on the anvil's panel even for a draw, so without that panel the refusal is
  // only logged.
  if (!anvil || !anvil->myPanel) {
    eng::LogWarn("Qel UpgradeManager: no anvil panel for the message {}", ResultName(box.detail));
    return;
  }
  eng::Ref<UpgradeManager> self = this;
  // The shop opens when the message is answered, not together with it.
  UiMsg::Create_BringIn(PopupType::Yes, box, *anvil->myPanel, [self, openShop](Result r) {
    if (self && openShop) self->OpenPopupShop(r);
  }, anvil->tnMsgParent.get());
}

void UpgradeManager::OpenPopupShop(Result /*result*/) {
  if (GameSystem::ins) GameSystem::ins->PopUp_OpenShop();
}

}  // namespace game
