/*
 * Shows and hides four short banners, each a single shared instance that registers itself in
 * MakeSingleton and switches its object off until it is needed. Opening activates the object, sets
 * its state and plays a clip, either directly or through a routine that reports the banner open
 * once the clip has ended. Closing always goes through PlayThenHide, which keeps the object active
 * until the closing clip is over. The object's active flag therefore doubles as the "is shown"
 * test that guards the closing calls.
 */
#include "game/session/UiBanners.h"

#include "engine/core/GameObject.h"
#include "game/data/Msg.h"
#include "game/session/HudParts.h"
#include "game/ui/UiText.h"
#include "game/ui/Util.h"

#include <utility>

namespace game {

eng::Ref<UiBonusTime> UiBonusTime::ins;
eng::Ref<UiClearStage> UiClearStage::ins;
eng::Ref<UiClearMission> UiClearMission::ins;
eng::Ref<UiSmallToast> UiSmallToast::ins;

namespace {

bool Shown(const UiBase& ui) { return ui.gameObject().activeSelf(); }

void SetTitle(const eng::Ref<eng::UILabel>& label, const std::string& text) {
  if (label) SetLabelText(*label, text);
}

void Play(const eng::Ref<PRealTimeAnimation>& anim, const char* clip) {
  if (anim) anim->Play(clip);
}

// Plays the closing clip, waits while it plays, then hides the banner.
eng::Routine PlayThenHide(eng::Ref<PRealTimeAnimation> anim, const char* clip, eng::Ref<eng::GameObject> go) {
  // The handles are taken by value, so they stay in the routine's frame while it is suspended.
  // Without an animation the wait ends at once and the banner is hidden immediately.
  Play(anim, clip);
  while (anim && anim->isPlaying()) co_await eng::EndOfFrame{};
  if (go) go->SetActive(false);
}

}  // namespace

// --- bonus time ---

void UiBonusTime::MakeSingleton() {
  ins = this;
  gameObject().SetActive(false);
}

void UiBonusTime::BringIn() {
  if (Shown(*this)) return;
  // The object is switched on before the routine starts, so a second call already finds it shown
  // and returns.
  gameObject().SetActive(true);
  StartPopupRoutine(ShowRoutine(), "UiBonusTime.Show");
}

eng::Routine UiBonusTime::ShowRoutine() {
  SetState(UiState::BringIn);
  // The body stays hidden for the frame in which the clip starts and is shown on the next one,
  // when the clip is already running.
  if (tnBody) Util::HideBody(*tnBody);
  SetTitle(lbTitle, Msg::GETTING_EXP());
  Play(anim, "BringIn");
  co_await eng::NextFrame{};
  if (tnBody) Util::ShowBody(*tnBody);
  co_await WaitClip(anim);
  SetState(UiState::Opend);
}

void UiBonusTime::DissMiss() {
  if (!Shown(*this)) return;
  SetState(UiState::DissMiss);
  StartPopupRoutine(PlayThenHide(anim, "HidePopup", &gameObject()), "UiBonusTime.Hide");
}

float UiBonusTime::GetLengthBringIn() const { return ClipLength(anim, "BringIn"); }

// --- stage cleared ---

void UiClearStage::MakeSingleton() {
  ins = this;
  gameObject().SetActive(false);
}

// Has no check for being shown: a repeated call sets the state and starts the clip again from this
// method. The state is Opend at once, without waiting for the clip.
void UiClearStage::BringIn() {
  gameObject().SetActive(true);
  SetState(UiState::Opend);
  SetTitle(lbTitle, Msg::MONSTER_DEAD());
  Play(anim, "BringIn_main");
}

void UiClearStage::DissMiss() {
  if (!Shown(*this)) return;
  SetState(UiState::DissMiss);
  StartPopupRoutine(PlayThenHide(anim, "HidePopup", &gameObject()), "UiClearStage.Hide");
}

// --- sub-mission cleared ---

void UiClearMission::MakeSingleton() {
  ins = this;
  gameObject().SetActive(false);
}

void UiClearMission::BringIn() {
  gameObject().SetActive(true);
  SetState(UiState::Opend);
  Play(anim, "BringIn_main");
}

void UiClearMission::DissMiss() {
  if (!Shown(*this)) return;
  SetState(UiState::DissMiss);
  StartPopupRoutine(PlayThenHide(anim, "HidePopup", &gameObject()), "UiClearMission.Hide");
}

// --- small toast ---

void UiSmallToast::MakeSingleton() {
  ins = this;
  gameObject().SetActive(false);
}

void UiSmallToast::BringIn(std::function<void()> onEnd) {
  if (Shown(*this)) return;
  // Stored before the routine starts, because the routine reads it at its end.
  onEndBringIn = std::move(onEnd);
  gameObject().SetActive(true);
  StartPopupRoutine(ShowRoutine(), "UiSmallToast.Show");
}

eng::Routine UiSmallToast::ShowRoutine() {
  SetState(UiState::BringIn);
  if (tnBody) Util::HideBody(*tnBody);
  SetTitle(lbText, Msg::DISABLE_CONTROL_IN_BATTLE());
  co_await eng::NextFrame{};
  Play(animBody, "BringIn");
  co_await eng::NextFrame{};
  if (tnBody) Util::ShowBody(*tnBody);
  co_await WaitClip(animBody);
  SetState(UiState::Opend);
  // Runs after the state is Opend, so the callback sees an open toast. The test matters because
  // calling an empty std::function throws.
  if (onEndBringIn) onEndBringIn();
}

void UiSmallToast::DissMiss() {
  if (!Shown(*this)) return;
  SetState(UiState::DissMiss);
  StartPopupRoutine(PlayThenHide(animBody, "DissMiss", &gameObject()), "UiSmallToast.Hide");
}

}  // namespace game
