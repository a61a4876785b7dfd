#include "game/session/UiPause.h"

#include "engine/core/GameObject.h"
#include "game/data/Msg.h"
#include "game/ui/UiText.h"

namespace game {

eng::Ref<UiPause> UiPause::ins;

void UiPause::MakeSingleton() {
  ins = this;
  gameObject().SetActive(false);
}

void UiPause::OnDestroy() {
  if (ins == this) ins.Reset();
}

UiBase::Look UiPause::look() const {
  Look l;
  l.body = tnBody;
  l.anim = animBody;
  return l;
}

void UiPause::BringIn(OnSelect handler) {
  if (gameObject().activeSelf()) return;
  onSelect = std::move(handler);
  OpenPopup(look(), BackEvent::Of(this, &UiPause::OnBack), [this] {
    UpdateTexts();
    newStage = false;
  });
}

void UiPause::DissMiss() { ClosePopup(look()); }

void UiPause::Select(Result answer) {
  // Only an open popup answers; one closing already gave its answer.
  if (state() != UiState::Opend && state() != UiState::BringIn) return;
  if (onSelect) onSelect(answer);
}

void UiPause::UpdateTexts() {
  if (lbTitle) SetLabelText(*lbTitle, Msg::PAUSE());
  if (lbResume) SetLabelText(*lbResume, Msg::RESUME());
  if (lbWorld) SetLabelText(*lbWorld, Msg::WORLD());
  if (lbSmith) SetLabelText(*lbSmith, Msg::SMITH());
  if (lbRetry) SetLabelText(*lbRetry, Msg::RETRY());
}

}  // namespace game
