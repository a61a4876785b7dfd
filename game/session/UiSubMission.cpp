/*
 * Runs the in-level goal panel. BringIn starts OpenRoutine, which hides old clear marks, fills the
 * body for the level's target and then starts ClearCheck; that polls the session until the mission
 * is clear, shows one mark and starts ClearBanner. On colour levels the body also holds counters
 * that poll their own remaining count from SessionAssistant. DissMiss stops the running routines
 * before CloseRoutine plays the closing clip and hides the object.
 */
#include "game/session/UiSubMission.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/data/Const.h"
#include "game/rules/GameUtil.h"
#include "game/session/HudParts.h"
#include "game/session/SessionAssistant.h"
#include "game/session/UiBanners.h"
#include "game/ui/CloneRemap.h"
#include "game/ui/UiText.h"
#include "game/ui/Util.h"

#include <algorithm>

namespace game {

eng::Ref<UiSubMission> UiSubMission::ins;

namespace {
// An unset reference is skipped, so callers need not test their optional objects.
void SetShown(const eng::Ref<eng::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
bool Shown(const eng::Ref<eng::GameObject>& go) { return go && go->activeSelf(); }
}  // namespace

// --- one colour counter ---

int ItemSubMissionColor::GoalLeft() const {
  // Ids 0 to 5 index the six goal slots; another id, such as the default -1, or a missing session
  // reads as nothing left.
  if (!SessionAssistant::main || jellyId < 0 || jellyId > 5) return 0;
  return SessionAssistant::main->countOfEachTargetCount[static_cast<size_t>(jellyId)];
}

// jellyId must be set before this call, as the face and the first count come from it. Enabling
// again matters because Update switches the counter off at zero.
void ItemSubMissionColor::Init() {
  SetShown(btnQuestion, false);
  SetShown(goClearEffect, false);
  if (stFace) stFace->spriteName = std::string(Const::GetSubFace(GameUtil::JelliIdToHeroId(jellyId)));
  lastCnt = GoalLeft();
  updateTime = 0;  // checks at the next frame
  SetEnabled(true);
  ShowCount();
}

// With 3 left the label reads "x3"; at zero it is emptied.
void ItemSubMissionColor::ShowCount() {
  if (lbCnt) SetLabelText(*lbCnt, lastCnt > 0 ? "x" + std::to_string(lastCnt) : std::string());
}

// Polls about every 0.2 seconds and acts only on a difference: a fall from 3 to 1 between two
// polls shows "x1" and plays the animation once.
void ItemSubMissionColor::Update() {
  updateTime -= world().time().deltaTime;
  if (updateTime > 0) return;
  updateTime = 0.2f;
  const int left = GoalLeft();
  if (left == lastCnt) return;
  lastCnt = std::max(0, left);
  ShowCount();
  if (anim) anim->Play("Changed");
  // Done: nothing more to count.
  if (lastCnt <= 0) SetEnabled(false);
}

void ItemSubMissionColor::ShowBtnQuestion() { SetShown(btnQuestion, true); }
void ItemSubMissionColor::UpdateMissionClear() { SetShown(goClearEffect, true); }

// Passes every Ref member of the counter through map; a new Ref field belongs in this list too.
void ItemSubMissionColor::RemapClone(const std::function<eng::Object*(eng::Object*)>& map) {
  RemapRef(lbCnt, map);
  RemapRef(stFace, map);
  RemapRef(anim, map);
  RemapRef(btnQuestion, map);
  RemapRef(goClearEffect, map);
}

// --- the panel's body ---

void LeafMissionDisplay::InitRes() {
  // UpdateDisplay's caller runs this at each opening, but the counter template is moved and hidden
  // just once.
  if (init) return;
  init = true;
  if (!res) return;
  res->transform().SetParent(&transform(), false);
  res->SetActive(false);
}

void LeafMissionDisplay::UpdateDisplay(FieldTarget kind) {
  // All four views go off first, so a changed kind leaves no old view behind and None shows
  // nothing.
  for (auto* view : {&goColor, &goBlock, &goJelly, &goSugar}) SetShown(*view, false);
  switch (kind) {
    case FieldTarget::Color:
      SetShown(goColor, true);
      UpdateColorCounters();
      break;
    case FieldTarget::Block: SetShown(goBlock, true); break;
    case FieldTarget::Jelly: SetShown(goJelly, true); break;
    case FieldTarget::SugarDrop: SetShown(goSugar, true); break;
    case FieldTarget::None: break;
  }
  if (gridColor) gridColor->Reposition();
}

void LeafMissionDisplay::UpdateColorCounters() {
  if (!gridColor || !res) return;
  const std::array<int, 6> none{};
  MakeColorCells(*res, *gridColor, SessionAssistant::main ? SessionAssistant::main->countOfEachTargetCount : none,
                 colorMissionItems, [](ItemSubMissionColor& counter, int id) {
                   // The id goes in before Init, which reads it.
                   counter.jellyId = id;
                   counter.Init();
                 });
  // Only the last counter gets the question button.
  if (!colorMissionItems.empty() && colorMissionItems.back()) colorMissionItems.back()->ShowBtnQuestion();
  gridColor->Reposition();
}

void LeafMissionDisplay::UpdateColorMissionClear() {
  for (auto& counter : colorMissionItems)
    if (counter) counter->UpdateMissionClear();
}

// --- the panel ---

void UiSubMission::MakeSingleton() {
  ins = this;
  gameObject().SetActive(false);
}

void UiSubMission::BringIn() {
  const LevelProfile* p = LevelProfile::main.get();
  // The object stays active until CloseRoutine ends, so a call during the closing animation is
  // ignored as well.
  if (gameObject().activeSelf() || !p || p->target == FieldTarget::None) return;
  gameObject().SetActive(true);
  StartPopupRoutine(OpenRoutine(), "UiSubMission.Open");
}

eng::Routine UiSubMission::OpenRoutine() {
  SetState(UiState::BringIn);
  SetShown(goClear, false);
  SetShown(goClearForPlayer, false);
  // The body is hidden while it is filled and until the animation has had a frame to start.
  if (tnBody) Util::HideBody(*tnBody);
  if (leafMissionDisplay) {
    leafMissionDisplay->InitRes();
    if (const LevelProfile* p = LevelProfile::main.get()) leafMissionDisplay->UpdateDisplay(p->target);
  }
  co_await eng::NextFrame{};
  if (anim) anim->Play("BringIn");
  co_await eng::NextFrame{};
  if (tnBody) Util::ShowBody(*tnBody);
  SetState(UiState::Opend);
  // Started last, so a goal that is already met still lets the panel open first.
  StartRoutine(ClearCheck(), "UiSubMission.ClearCheck");
}

// Chooses the mark once, goClearForPlayer for a colour level and goClear otherwise. The first test
// comes without a wait, and a mark already shown ends the routine, so the banner is not started
// twice.
eng::Routine UiSubMission::ClearCheck() {
  const LevelProfile* p = LevelProfile::main.get();
  const bool color = p && p->target == FieldTarget::Color;
  const eng::Ref<eng::GameObject>& mark = color ? goClearForPlayer : goClear;
  for (;;) {
    if (Shown(mark)) co_return;
    SessionAssistant* session = SessionAssistant::main.get();
    if (session && session->IsMissionClear()) {
      SetShown(mark, true);
      if (color && leafMissionDisplay) leafMissionDisplay->UpdateColorMissionClear();
      StartRoutine(ClearBanner(), "UiSubMission.ClearBanner");
      co_return;
    }
    co_await eng::WaitSeconds{kCheckSeconds};
  }
}

eng::Routine UiSubMission::ClearBanner() {
  if (!UiClearMission::ins) co_return;
  UiClearMission::ins->BringIn();
  co_await eng::WaitSeconds{kBannerSeconds};
  // The banner is looked up again because it may have gone during the wait.
  if (UiClearMission::ins) UiClearMission::ins->DissMiss();
}

void UiSubMission::DissMiss() {
  if (!gameObject().activeSelf()) return;
  // Has to come before the closing routine starts, or it would stop that one too.
  StopAllRoutines();
  StartPopupRoutine(CloseRoutine(), "UiSubMission.Close");
}

eng::Routine UiSubMission::CloseRoutine() {
  SetState(UiState::DissMiss);
  if (anim) anim->Play("DissMiss");
  // Keeps the object active for the length of the clip, so the animation can play out.
  co_await eng::WaitSeconds{ClipLength(anim, "DissMiss")};
  gameObject().SetActive(false);
}

void UiSubMission::OnSelect_Reward() {
  if (SessionAssistant::main) SessionAssistant::main->ShowSubMissionDesc();
}

}  // namespace game
