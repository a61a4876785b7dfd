/*
 * Opens and closes the upgrade scene's screens with clips, and blocks popup input while they play.
 * UiFadeScreen gives its subclasses a shared pair of routines: the opening one fills the hidden
 * body, shows it and waits for the clip, and the closing one deactivates the object at its end.
 * The main buttons use that pair and pass their taps to UpgradeManager. The back bar runs its own
 * routines, with its own animation counter and back key event.
 */
#include "game/lobby/UpgradeScreens.h"

#include "engine/core/GameObject.h"
#include "game/app/MainManager.h"
#include "game/data/Const.h"
#include "game/data/ItemDic.h"
#include "game/data/Msg.h"
#include "game/lobby/UpgradeManager.h"
#include "game/rules/GameSystem.h"
#include "game/ui/PBackKeyManager.h"
#include "game/ui/UiText.h"
#include "game/ui/Util.h"

namespace game {

namespace {

void SetText(const eng::Ref<eng::UILabel>& label, const std::string& text) {
  if (label) SetLabelText(*label, text);
}

// Ends at once without an animation, and also if the animation is destroyed while it plays.
eng::Routine WaitPlaying(eng::Ref<PRealTimeAnimation> anim) {
  while (anim && anim->isPlaying()) co_await eng::NextFrame{};
}

}  // namespace

// --- Fading screen

bool UiFadeScreen::OpenFaded(BackEvent back, std::function<void()> fill) {
  // A screen still playing its closing clip is active as well, so it cannot be opened again until
  // CloseRoutine has ended.
  if (gameObject().activeSelf()) return false;
  gameObject().SetActive(true);
  StartPopupRoutine(OpenRoutine(std::move(back), std::move(fill)), "UiFadeScreen.Open");
  return true;
}

bool UiFadeScreen::CloseFaded() {
  if (!gameObject().activeSelf()) return false;
  StartPopupRoutine(CloseRoutine(), "UiFadeScreen.Close");
  return true;
}

eng::Routine UiFadeScreen::OpenRoutine(BackEvent back, std::function<void()> fill) {
  SetState(UiState::BringIn);
  SetUiAnimation(true);
  // A screen that passes an empty event leaves the back key to others.
  if (!back.IsNull()) PushBackHandler(back);
  // The body stays hidden while the content is filled in and until the clip has had a frame to set
  // its first pose, so neither half-filled content nor a jump is seen.
  if (tnBody) Util::HideBody(*tnBody);
  co_await eng::NextFrame{};
  if (fill) fill();
  co_await eng::NextFrame{};
  if (anim) anim->Play(kBringInClip);
  co_await eng::NextFrame{};
  if (tnBody) Util::ShowBody(*tnBody);
  co_await WaitClip(anim);
  SetUiAnimation(false);
  SetState(UiState::Opend);
}

eng::Routine UiFadeScreen::CloseRoutine() {
  SetState(UiState::DissMiss);
  SetUiAnimation(true);
  // Removed before the clip starts, so the back key cannot answer for a screen that is already
  // closing.
  RemoveBackHandler();
  if (anim) anim->Play(kDissMissClip);
  co_await WaitClip(anim);
  SetUiAnimation(false);
  // The object goes inactive only after the clip, and after the animation lock is released.
  gameObject().SetActive(false);
}

// --- Main buttons

eng::Ref<UiUpgradeMainBtns> UiUpgradeMainBtns::ins;

void UiUpgradeMainBtns::MakeSingleton() {
  ins = this;
  gameObject().SetActive(false);
}

// The event is empty because the back bar, which UpgradeManager opens beside these buttons,
// registers its own.
void UiUpgradeMainBtns::BringIn() { OpenFaded({}, [this] { Fill(); }); }
void UiUpgradeMainBtns::DissMiss() { CloseFaded(); }

// Prices and texts are read at each opening, so a change made in between shows the next time.
void UiUpgradeMainBtns::Fill() {
  SetText(lbGoldWeapone, Util::IntToCost(GameSystem::GetCost(Const::INDEX_GAMBLE_GOLD, GambleType::Weapon1)));
  SetText(lbCashWeapone, Util::IntToCost(GameSystem::GetCost(Const::INDEX_GAMBLE_CASH, GambleType::Weapon1)));
  SetText(lbCashMake, Msg::CASH_MAKE());
  SetText(lbNormalMake, Msg::NORMAL_MAKE());
  SetText(lbUpgradeMake, Msg::UPGRADE_MAKE());
}

void UiUpgradeMainBtns::OnBtn_Upgrade() {
  if (UpgradeManager::ins) UpgradeManager::ins->In_Upgrade();
}

void UiUpgradeMainBtns::OnBtn_GambleCash() {
  if (UpgradeManager::ins) UpgradeManager::ins->StartGamble(Const::INDEX_GAMBLE_CASH, GambleType::Weapon1);
}

void UiUpgradeMainBtns::OnBtn_GambleGold() {
  if (UpgradeManager::ins) UpgradeManager::ins->StartGamble(Const::INDEX_GAMBLE_GOLD, GambleType::Weapon1);
}

// --- Back bar

eng::Ref<UiUpgradeBack> UiUpgradeBack::ins;

void UiUpgradeBack::Awake() {
  ins = this;
  if (!animCounter) animCounter = gameObject().AddComponent<UiAnimationCounter>();
  gameObject().SetActive(false);
}

void UiUpgradeBack::OnDestroy() {
  // The event is bound to this object, so it must not stay registered after the object is
  // destroyed.
  if (PBackKeyManager::ins) PBackKeyManager::ins->RevEvent(BackEvent::Of(this, &UiUpgradeBack::OnUiBack));
}

void UiUpgradeBack::BringIn() {
  if (gameObject().activeSelf()) return;
  gameObject().SetActive(true);
  // Opening and closing share one handle, so a new request stops the routine that still runs and
  // the two never play against each other.
  if (routine_.IsRunning()) StopRoutine(routine_);
  routine_ = StartRoutine(BringInRoutine(), "UiUpgradeBack.BringIn");
}

void UiUpgradeBack::DissMiss() {
  if (!gameObject().activeSelf()) return;
  if (routine_.IsRunning()) StopRoutine(routine_);
  routine_ = StartRoutine(DissMissRoutine(), "UiUpgradeBack.DissMiss");
}

eng::Routine UiUpgradeBack::BringInRoutine() {
  if (animCounter) animCounter->SetUiAnimation(true);
  if (PBackKeyManager::ins) PBackKeyManager::ins->AddEvent(BackEvent::Of(this, &UiUpgradeBack::OnUiBack));
  if (anim) anim->Play("BringIn");
  co_await WaitPlaying(anim);
  if (animCounter) animCounter->SetUiAnimation(false);
}

eng::Routine UiUpgradeBack::DissMissRoutine() {
  if (animCounter) animCounter->SetUiAnimation(true);
  if (anim) anim->Play("DissMiss");
  // The object stays active until the clip ends; only then are the event and the animation lock
  // given up.
  co_await WaitPlaying(anim);
  if (PBackKeyManager::ins) PBackKeyManager::ins->RevEvent(BackEvent::Of(this, &UiUpgradeBack::OnUiBack));
  if (animCounter) animCounter->SetUiAnimation(false);
  gameObject().SetActive(false);
}

void UiUpgradeBack::OnUiBack() {
  // A callback set here replaces the default way out completely: the bar then stays open unless
  // the callback closes it.
  if (onClosed_Shot) {
    onClosed_Shot();
    return;
  }
  DissMiss();
  // Without a callback, the back bar leaves the upgrade scene for the main view.
  if (MainManager::ins) MainManager::ins->In_Main();
}

}  // namespace game
