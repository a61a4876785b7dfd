/*
 * Asks a yes/no question in a popup: BringIn stores the callback and opens it with text 31, while
 * OnYes and OnNo only report the choice and leave closing to DissMiss. The back key counts as No.
 */
#include "game/lobby/UiExit.h"

#include "engine/core/GameObject.h"
#include "game/data/Msg.h"
#include "game/ui/UiText.h"

namespace game {

eng::Ref<UiExit> UiExit::ins;

void UiExit::MakeSingleton() {
  ins = this;
  gameObject().SetActive(false);
}

UiBase::Look UiExit::look() const {
  Look l;
  l.body = tnBody;
  l.anim = animBody;
  return l;
}

void UiExit::BringIn(std::function<void(Result)> select) {
  onSelect = std::move(select);
  OpenPopup(look(), BackEvent::Of(this, &UiExit::OnNo), [this] {
    if (lbDesc) SetLabelText(*lbDesc, Msg::Get(31));
  });
}

void UiExit::DissMiss() { ClosePopup(look()); }

void UiExit::OnYes() {
  if (onSelect) onSelect(Result::Yes);
}

void UiExit::OnNo() {
  if (onSelect) onSelect(Result::No);
}

}  // namespace game
