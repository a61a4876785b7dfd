/*
 * Shows one message box per parent panel and reports the answer once the box has gone. Each
 * Create_BringIn ends in the text version, which reuses the panel's registered box or instantiates
 * and registers one, then calls the private BringIn. ShowRoutine fills and opens the box; OnUiYes
 * and OnUiNo store an answer and call DissMiss, which starts HideRoutine. That routine unregisters
 * the box first and runs the callback last, so a request made while it closes gets a fresh box.
 */
#include "game/ui/UiMsg.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/app/ResultToMsg.h"
#include "game/data/Msg.h"
#include "game/ui/UiText.h"
#include "game/ui/Util.h"


namespace game {
namespace {

constexpr float kBoxZ = -900;
constexpr int kDepthAboveParent = 20;

}  // namespace

TemplateCache UiMsg::resUiMsg{UiMsg::kTemplate};

PanelRegistry<UiMsg>& UiMsg::dicBlindHolder() {
  // Built on the first call, so it does not depend on the order in which static objects are
  // initialised.
  static PanelRegistry<UiMsg> holder;
  return holder;
}

UiMsg* UiMsg::Find(const eng::UIPanel& parent) { return dicBlindHolder().Find(parent); }

void UiMsg::RevUiMsg(const eng::UIPanel& parent) { dicBlindHolder().Remove(parent); }

UiMsg* UiMsg::Create_BringIn(PopupType type, const std::string& msg, eng::UIPanel& parent, OnClosed onClick,
                             eng::Transform* tnParent) {
  UiMsg* box = Find(parent);
  if (!box) {
    box = resUiMsg.InstantiateAs<UiMsg>(parent.world(), tnParent);
    // Without a box nothing is registered, and onClick is not called.
    if (!box) return nullptr;
    Util::TransfomZ(box->transform(), kBoxZ);
    dicBlindHolder().Add(parent, *box);
  }
  box->BringIn(type, msg, parent, std::move(onClick));
  return box;
}

UiMsg* UiMsg::Create_BringIn(PopupType type, Result result, eng::UIPanel& parent, OnClosed onClick,
                             eng::Transform* tnParent) {
  return Create_BringIn(type, ResultToMsg::GetMsg(result), parent, std::move(onClick), tnParent);
}

UiMsg* UiMsg::Create_BringIn(PopupType type, const ResultBox& box, eng::UIPanel& parent, OnClosed onClick,
                             eng::Transform* tnParent) {
  return Create_BringIn(type, ResultToMsg::GetMsg(box.detail), parent, std::move(onClick), tnParent);
}

void UiMsg::BringIn(PopupType type, const std::string& msg, eng::UIPanel& parent, OnClosed onClosed) {
  popupType_ = type;
  msg_ = msg;
  panelParent_ = &parent;
  onClosed_ = std::move(onClosed);
  // A reused box may still hold an earlier answer. Null is what the callback gets when the box
  // closes without a button, as through the back handler.
  resultWhenClose_ = Result::Null;
  gameObject().SetActive(true);
  // A parent at depth 5 puts the box at 25.
  if (myPanel) myPanel->depth = parent.depth + kDepthAboveParent;
  PushBackHandler(BackEvent::Of(this, &UiMsg::DissMiss));
  // With a single OK the blind's callback answers Yes too; otherwise it gets an empty one. The
  // lambda holds a Ref and tests it, so a call after the box is destroyed does nothing.
  if (type == PopupType::Yes)
    BlindOn([self = eng::Ref<UiMsg>(this)]() { if (self) self->OnUiYes(); }, kBoxZ);
  else
    BlindOn({});
  StartPopupRoutine(ShowRoutine(), "UiMsg.Show");
}

void UiMsg::UpdateButtons() {
  eng::Transform* bg = Util::FindChild(transform(), "Body/Animation/BG");
  eng::Transform* yes = bg ? Util::FindChild(*bg, "BtnYes") : nullptr;
  eng::Transform* yesNo = bg ? Util::FindChild(*bg, "BtnYesNo") : nullptr;
  // Both sets go off first, so a reused box does not keep the buttons of its previous type.
  if (yesNo) yesNo->gameObject().SetActive(false);
  if (yes) yes->gameObject().SetActive(false);
  if (popupType_ == PopupType::YesNo && yesNo) yesNo->gameObject().SetActive(true);
  if (popupType_ == PopupType::Yes && yes) yes->gameObject().SetActive(true);
}

eng::Routine UiMsg::ShowRoutine() {
  SetState(UiState::BringIn);
  SetUiAnimation(true);
  if (tnBody) Util::HideBody(*tnBody);
  if (anim) anim->Play("ShowPopup");
  // A reused box runs this again; without the clear its colliders would be listed twice.
  colliders_.clear();
  for (eng::Collider* c : gameObject().GetComponentsInChildren<eng::Collider>(true)) {
    c->SetEnabled(true);
    colliders_.emplace_back(c);
  }
  if (lbMsg) SetLabelText(*lbMsg, msg_);
  UpdateButtons();
  if (lbJust_OK) SetLabelText(*lbJust_OK, Msg::OK());
  if (lbOkCancel_Ok) SetLabelText(*lbOkCancel_Ok, Msg::OK());
  if (lbOkCancel_Cancel) SetLabelText(*lbOkCancel_Cancel, Msg::CANCEL());
  co_await eng::EndOfFrame{};
  if (tnBody) Util::ShowBody(*tnBody);
  co_await WaitClip(anim);
  SetUiAnimation(false);
  SetState(UiState::Opend);
}

void UiMsg::OnUiYes() {
  resultWhenClose_ = Result::Yes;
  DissMiss();
}

void UiMsg::OnUiNo() {
  resultWhenClose_ = Result::No;
  DissMiss();
}

void UiMsg::DissMiss() {
  // The state test keeps a second call during the closing animation from starting HideRoutine
  // again.
  if (!gameObject().activeSelf() || state() == UiState::DissMiss) return;
  StartPopupRoutine(HideRoutine(), "UiMsg.Hide");
}

eng::Routine UiMsg::HideRoutine() {
  SetState(UiState::DissMiss);
  SetUiAnimation(true);
  if (panelParent_) RevUiMsg(*panelParent_);
  BlindOff();
  RemoveBackHandler();
  for (auto& c : colliders_)
    if (c) c->SetEnabled(false);
  if (anim) anim->Play("HidePopup");
  co_await WaitClip(anim);
  // The box goes before its answer: the callback may open a new box for the same panel.
  OnClosed onClosed = std::move(onClosed_);
  Result result = resultWhenClose_;
  eng::World& world = this->world();
  eng::GameObject* go = &gameObject();
  go->SetActive(false);
  SetUiAnimation(false);
  world.DestroyImmediate(go);
  if (onClosed) onClosed(result);
}

}  // namespace game
