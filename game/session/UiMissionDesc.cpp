/*
 * Runs the popup that tells the player the level's sub-mission goal. BringIn keeps the opener's
 * callback and starts OpenRoutine; a press of the button, the blind or the back key ends in
 * Answer, which calls that callback and leaves the popup standing. The opener then calls DissMiss,
 * and CloseRoutine plays the hide clip before it reports the end. Whether the game object is
 * active decides if an open or close call is taken, while the UiState decides if an answer still
 * counts. A colour goal is drawn with cells cloned from one hidden template.
 */
#include "game/session/UiMissionDesc.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/World.h"
#include "game/board/GoalCounters.h"
#include "game/data/Const.h"
#include "game/data/Msg.h"
#include "game/lobby/LobbyViews.h"
#include "game/rules/GameUtil.h"
#include "game/session/HudParts.h"
#include "game/session/SessionAssistant.h"
#include "game/session/SessionLinks.h"
#include "game/ui/CloneRemap.h"
#include "game/ui/UiSystem.h"
#include "game/ui/UiText.h"
#include "game/ui/Util.h"

#include <algorithm>
#include <utility>

namespace game {

eng::Ref<UiMissionDesc> UiMissionDesc::ins;
bool UiMissionDesc::wasPlayClearAnimation = false;

namespace {

// The flag is static and so outlives any one popup object; this puts it back to false for the next
// run.
const eng::StaticReset kReset([] { UiMissionDesc::wasPlayClearAnimation = false; });

void SetText(const eng::Ref<eng::UILabel>& label, const std::string& text) {
  if (label) SetLabelText(*label, text);
}

void SetShown(const eng::Ref<eng::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

std::string TimesText(int n) { return Util::Format("x{0}", {std::to_string(n)}); }

}  // namespace

// --- colour cell ---

void MissionTargetViewer::UpdateDisplay() {
  // A cell left at its default target keeps its look, so the filler has to set fieldTarget before
  // it calls this.
  if (fieldTarget != FieldTarget::Color) return;
  if (stColorTarget) stColorTarget->spriteName = std::string(Const::GetSubFace(GameUtil::JelliIdToHeroId(jellyId)));
  // The bounds test covers the default jellyId of -1, which would index far outside the six
  // counts. Such a cell, or one without a session, reads "x0".
  const int goal = SessionAssistant::main && jellyId >= 0 && jellyId < 6
                       ? SessionAssistant::main->maxOfEachTargetCount[static_cast<size_t>(jellyId)]
                       : 0;
  SetText(lbCountTarget, TimesText(goal));
}

// Moves the copied references over to the clone's own sprite and label; otherwise the cells would
// keep writing to the template's.
void MissionTargetViewer::RemapClone(const std::function<eng::Object*(eng::Object*)>& map) {
  RemapRef(stColorTarget, map);
  RemapRef(lbCountTarget, map);
}

// --- the popup ---

void UiMissionDesc::MakeSingleton() {
  ins = this;
  // The template hangs under the popup and stays inactive; only its clones are meant to be seen.
  if (res && gridColor) {
    res->transform().SetParent(&transform(), false);
    res->SetActive(false);
  }
  gameObject().SetActive(false);
}

void UiMissionDesc::BringIn(std::function<void(Result)> select) {
  if (gameObject().activeSelf()) return;
  // Stored only after the shown test, so a refused second open leaves the first opener's callback
  // in place.
  onSelect = std::move(select);
  gameObject().SetActive(true);
  StartPopupRoutine(OpenRoutine(), "UiMissionDesc.Open");
}

void UiMissionDesc::DissMiss(std::function<void()> closed) {
  if (!gameObject().activeSelf()) return;
  onClosed = std::move(closed);
  StartPopupRoutine(CloseRoutine(), "UiMissionDesc.Close");
}

void UiMissionDesc::OnBtnClose() { Answer(Result::Close); }

void UiMissionDesc::Answer(Result result) {
  // Only an open popup answers; one closing already gave its answer.
  if (state() != UiState::BringIn && state() != UiState::Opend) return;
  // Calls a copy, which stays alive even if the handler replaces onSelect. The field is not
  // cleared, so an open popup can answer again until its opener closes it.
  if (auto select = onSelect) select(result);
}

eng::Routine UiMissionDesc::OpenRoutine() {
  SetState(UiState::BringIn);
  SetUiAnimation(true);
  BlindOn([self = eng::Ref<UiMissionDesc>(this)] {
    if (self) self->OnBtnClose();
  });
  PushBackHandler(BackEvent::Of(this, &UiMissionDesc::OnBtnClose));
  // The body stays hidden while the texts and cells are filled and until the clip has had a frame
  // to set its first pose. Showing it earlier would flash the popup at full size.
  if (tnBody) Util::HideBody(*tnBody);
  UpdateDisplay();
  // The reward line reads the stage row; a board opened without a stage has none.
  if (viewMissionReward && SessionLinks::Selected()) viewMissionReward->UpdateDisplay();
  co_await eng::EndOfFrame{};
  if (animBody) animBody->Play("ShowPopup");
  co_await eng::EndOfFrame{};
  if (tnBody) Util::ShowBody(*tnBody);
  while (animBody && animBody->isPlaying()) co_await eng::NextFrame{};
  SessionAssistant* session = SessionAssistant::main.get();
  // The stamp waits for the opening clip. The flag is set before the stamp plays, so closing
  // halfway through doesn't bring it back on the next open. The state is still BringIn here, so
  // answers are taken during the stamp.
  if (!wasPlayClearAnimation && session && session->IsMissionClear()) {
    wasPlayClearAnimation = true;
    SetShown(goClear, true);
    if (animClear) animClear->Play("Clear");
    while (animClear && animClear->isPlaying()) co_await eng::NextFrame{};
  }
  SetUiAnimation(false);
  SetState(UiState::Opend);
}

eng::Routine UiMissionDesc::CloseRoutine() {
  SetState(UiState::DissMiss);
  SetUiAnimation(true);
  BlindOff();
  RemoveBackHandler();
  if (animBody) animBody->Play("HidePopup");
  co_await WaitClip(animBody);
  SetUiAnimation(false);
  // The callback is taken out and the object switched off before the call, so a callback that
  // opens the popup again passes BringIn's shown test and finds onClosed empty.
  auto closed = std::exchange(onClosed, nullptr);
  gameObject().SetActive(false);
  if (closed) closed();
}

void UiMissionDesc::UpdateDisplay() {
  // Once the stamp has played, goClear is left as it is, so later opens in the same level still
  // show it.
  if (!wasPlayClearAnimation) SetShown(goClear, false);
  SetText(lbClose, Msg::OK());
  for (auto* view : {&goBlock, &goJelly, &goSugar, &goColor}) SetShown(*view, false);
  const LevelProfile* p = LevelProfile::main.get();
  // A missing level profile counts as no target: the subtitle is emptied and all four groups stay
  // hidden.
  switch (p ? p->target : FieldTarget::None) {
    case FieldTarget::Jelly:
      SetShown(goJelly, true);
      SetText(lbSubTitle, Msg::SUB_MISSION_JELLY_TITLE());
      SetText(lbJelly, Msg::SUB_MISSION_JELLY_TITLE());
      SetText(lbJellyVal, TimesText(JellyCnt::total));
      break;
    case FieldTarget::Block:
      SetShown(goBlock, true);
      SetText(lbSubTitle, Msg::SUB_MISSION_BLOCK_TITLE());
      SetText(lbBlock, Msg::SUB_MISSION_BLOCK_TITLE());
      SetText(lbBlackVal, TimesText(BlockCnt::total));
      break;
    case FieldTarget::Color:
      SetShown(goColor, true);
      SetText(lbSubTitle, Msg::SUB_MISSION_COLOR_TITLE());
      SetText(lbColor, Msg::SUB_MISSION_COLOR_X());
      UpdateColorCells();
      break;
    case FieldTarget::SugarDrop:
      SetShown(goSugar, true);
      SetText(lbSubTitle, Msg::SUB_MISSION_SUGAR_TITLE());
      SetText(lbSugar, Msg::SUB_MISSION_SUGAR_TITLE());
      SetText(lbSugarVal, TimesText(p->targetSugarDropsCount));
      break;
    case FieldTarget::None: SetText(lbSubTitle, ""); break;
  }
}

float UiMissionDesc::GridScale(float scale1, float scale3, int n) {
  // Maps 1, 2, 3 cells to t = 0, 0.5, 1. With scales 2 and 1, two cells give 2 + (1 - 2) * 0.5 =
  // 1.5, and five cells clamp to three and give 1.
  const float t = static_cast<float>(std::clamp(n, 1, 3) - 1) / 2.0f;
  return scale1 + (scale3 - scale1) * t;
}

void UiMissionDesc::UpdateColorCells() {
  if (!gridColor || !res) return;
  const std::array<int, 6> none{};
  // The callback sets the id and the target before UpdateDisplay, which reads both. Without a
  // session the goals come from the all-zero array.
  MakeColorCells(*res, *gridColor, SessionAssistant::main ? SessionAssistant::main->maxOfEachTargetCount : none,
                 colorMissionItems, [](MissionTargetViewer& viewer, int id) {
                   viewer.jellyId = id;
                   viewer.fieldTarget = FieldTarget::Color;
                   viewer.UpdateDisplay();
                 });
  gridColor->Reposition();
  // Read after MakeColorCells, which is handed the list, so the scale fits the cells of this
  // level.
  const float scale = GridScale(colorItemScale_1, colorItemScale_3, static_cast<int>(colorMissionItems.size()));
  gridColor->transform().SetLocalScale({scale, scale, scale});
}

}  // namespace game
