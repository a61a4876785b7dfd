/*
 * Runs the options popup and the actions behind its buttons. BringIn keeps a callback and opens
 * the popup, and leaving it reports Cancel for the owner to act on. Saving writes at once and
 * shows the outcome. Both cloud buttons ask first and then share one routine, which ends in a
 * notice.
 */
#include "game/lobby/UiOption.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/app/MainManager.h"
#include "game/data/Msg.h"
#include "game/lobby/ServiceAssistant.h"
#include "game/lobby/UiGoogleLogin.h"
#include "game/player/SaveManager.h"
#include "game/ui/UiLanguage.h"
#include "game/ui/UiMsg.h"
#include "game/ui/UiText.h"

namespace game {

eng::Ref<UiOption> UiOption::ins;

void UiOption::MakeSingleton() {
  ins = this;
  gameObject().SetActive(false);
}

UiBase::Look UiOption::look() const {
  Look l;
  l.body = tnBody;
  l.anim = anim;
  return l;
}

void UiOption::BringIn(std::function<void(Result)> select) {
  onSelect = std::move(select);
  OpenPopup(look(), BackEvent::Of(this, &UiOption::TryExit), [this] { UpdateDisplay(); });
}

void UiOption::DissMiss() { ClosePopup(look()); }

// The back key arrives here. Nothing is closed at this point: whoever called BringIn must answer
// Cancel with DissMiss, as UiMain does.
void UiOption::TryExit() {
  if (onSelect) onSelect(Result::Cancel);
}

void UiOption::UpdateDisplay() {
  // The texts are fetched again by id on each call, so the captions follow the current language.
  for (auto& [label, id] : captions)
    if (label) SetLabelText(*label, Msg::Get(id));
  for (auto& view : viewItems)
    if (view) view->UpdateDisaply();
}

void UiOption::ShowMessage(const std::string& text) {
  if (!myPanel) return;
  UiMsg::Create_BringIn(PopupType::Yes, text, *myPanel, {}, transform().parent());
}

void UiOption::TrySave() {
  // A failed write is told too: the player would otherwise think the game is safe.
  ShowMessage(SaveManager::SaveUserData() ? Msg::SAVE_OK() : Msg::SAVE_FAIL());
}

// The save flag changes just the word in the log; after a Yes both questions run the same routine.
void UiOption::Ask(const std::string& question, bool save) {
  if (!myPanel) return;
  // The message box may outlast this popup, so its callback holds a Ref and tests it before use.
  eng::Ref<UiOption> self = this;
  UiMsg::Create_BringIn(
      PopupType::YesNo, question, *myPanel,
      [self, save](Result r) {
        if (r != Result::Yes || !self) return;
        eng::LogInfo("options: cloud {} asked; there is no cloud service", save ? "save" : "load");
        self->StartRoutine(self->CloudRoutine(), "CloudRoutine");
      },
      transform().parent());
}

void UiOption::OnUi_CloudSave() { Ask(Msg::ASK_CLOUD_SAVE(), true); }
void UiOption::OnUi_CloudLoad() { Ask(Msg::ASK_CLOUD_LOAD(), false); }

eng::Routine UiOption::CloudRoutine() {
  co_await eng::EndOfFrame{};
  SetUiAnimation(true);
  if (UiGoogleLogin::ins) UiGoogleLogin::ins->BringIn();
  co_await eng::NextFrame{};
  // Tested again because the login notice may have gone during the frame waited.
  if (UiGoogleLogin::ins) UiGoogleLogin::ins->DissMiss();
  SetUiAnimation(false);
  // Nothing was saved or loaded, so no time is stamped.
  ShowMessage(Msg::CLOUD_UNAVAILABLE());
  UpdateDisplay();
}

void UiOption::OnUi_Help() { world().app().OpenUrl(ServiceAssistant::MarketLink(world().app().identifier)); }

void UiOption::OnUi_SelectLanguage() {
  if (!UiLanguage::ins) return;
  // The answer is ignored: whatever it is, the language screen is dismissed.
  UiLanguage::ins->BringIn([](Result) {
    if (UiLanguage::ins) UiLanguage::ins->DissMiss();
  });
}

void UiOption::OnResult_Info_RestartGame(Result /*result*/) {
  if (MainManager::ins) MainManager::ins->ReStartGame();
}

}  // namespace game
