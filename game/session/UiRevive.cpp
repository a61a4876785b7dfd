/*
 * Offers to bring fallen heroes back, either for one given unit or, with a null unit, for the
 * whole party. Opening builds an icon per dead hero, and the ticks on those icons are the only
 * record of the choice. CountHearts and GetReviveWantHeros both read them afresh, so the price
 * shown and the heroes returned agree as long as CountHearts runs after each change of a tick.
 * DissMiss plays the closing and then runs the closed callback.
 */
#include "game/session/UiRevive.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/battle/BattleUnit.h"
#include "game/battle/UnitManager.h"
#include "game/data/Msg.h"
#include "game/session/ItemReviveHeroDeath.h"
#include "game/ui/UiText.h"
#include "game/ui/Util.h"

#include <algorithm>
#include <string>

namespace game {

eng::Ref<UiRevive> UiRevive::ins;

void UiRevive::MakeSingleton() {
  ins = this;
  gameObject().SetActive(false);
}

void UiRevive::OnDestroy() {
  if (ins == this) ins.Reset();
}

void UiRevive::BringIn(BattleUnit* unit, std::function<void(Result)> select, std::function<void()> closed) {
  // A second offer is dropped whole, so the unit and callbacks of the open one stay paired.
  if (gameObject().activeSelf()) return;
  battleUnit = unit;
  onSelect = std::move(select);
  onClosed = std::move(closed);
  gameObject().SetActive(true);
  StartPopupRoutine(Opening(), "UiRevive.Opening");
}

void UiRevive::DissMiss() {
  if (!gameObject().activeSelf()) return;
  Look look;
  look.body = tnBody;
  look.anim = animBody;
  // Moved out and the field emptied, so the callback is handed to the closing once, even if
  // DissMiss is called again meanwhile.
  std::function<void()> closed = std::move(onClosed);
  onClosed = {};
  ClosePopup(look, std::move(closed));
}

eng::Routine UiRevive::Opening() {
  SetState(UiState::BringIn);
  SetUiAnimation(true);
  // Opened for the party, a tap outside answers nothing; for one hero it closes the offer.
  if (battleUnit) {
    eng::Ref<UiRevive> self = this;
    BlindOn([self] {
      if (self) self->OnClose();
    });
  } else {
    BlindOn([] {});
  }
  PushBackHandler(BackEvent::Of(this, &UiRevive::OnClose));
  if (tnBody) Util::HideBody(*tnBody);
  // The icons come first, because CountHearts counts their ticks. The body is hidden meanwhile and
  // shown again only after the clip has started.
  RebuildIcons();
  CountHearts();
  if (DescText) SetLabelText(*DescText, Msg::REVIVE_NO_SELECT());
  if (OKText) SetLabelText(*OKText, Msg::OK());
  if (lbCancel) SetLabelText(*lbCancel, Msg::CANCEL());
  co_await eng::EndOfFrame{};
  if (animBody) animBody->Play("ShowPopup");
  co_await eng::EndOfFrame{};
  if (tnBody) Util::ShowBody(*tnBody);
  co_await WaitClip(animBody);
  SetUiAnimation(false);
  SetState(UiState::Opend);
}

void UiRevive::RebuildIcons() {
  init = false;
  for (const eng::Ref<ItemReviveHeroDeath>& icon : listIcons)
    if (icon) world().DestroyImmediate(&icon->gameObject());
  listIcons.clear();
  if (!UnitManager::ins || !grid) return;
  const BattleUnit* given = battleUnit.get();
  for (int hero : UnitManager::ins->GetDeadHeros()) {
    eng::GameObject* go = res ? Util::Instantiate(res, &grid->transform()) : nullptr;
    ItemReviveHeroDeath* icon = go ? go->GetComponent<ItemReviveHeroDeath>() : nullptr;
    if (!icon) break;
    Util::InitTransform(go->transform());
    go->SetActive(true);
    listIcons.emplace_back(icon);
    icon->heroIdx = hero;
    // Sets the first ticks. With heroes 1 and 3 down and unit 3 given, only 3 is ticked; with no
    // unit given, both are.
    icon->check = !given || given->icharacterindex == hero ? YesNo::Yes : YesNo::Null;
    icon->UpdateDisplay();
  }
  // The rows stand centred however many are down.
  const int perLine = grid->maxPerLine > 0 ? grid->maxPerLine : int(listIcons.size());
  const int across = std::min(int(listIcons.size()), perLine);
  eng::Vector3 at = grid->transform().localPosition();
  // Centres on the widest row, not on the total. Five icons, three per line and 100 wide give -(2
  // * 100) / 2 = -100. The max keeps an empty list at 0 instead of shifting it half a cell to the
  // right.
  at.x = -float(std::max(across - 1, 0)) * grid->cellWidth / 2;
  grid->transform().SetLocalPosition(at);
  grid->Reposition();
}

void UiRevive::CountHearts() {
  int n = 0;
  for (const eng::Ref<ItemReviveHeroDeath>& icon : listIcons)
    if (icon && icon->checked()) ++n;
  // The price is one heart for each ticked hero, so three ticks read "x 3".
  if (lbNeedHeart) SetLabelText(*lbNeedHeart, "x " + std::to_string(n));
}

// Returns the ticked heroes in icon order, which is the order GetDeadHeros gave them; the list is
// empty when none is ticked.
std::vector<int> UiRevive::GetReviveWantHeros() const {
  std::vector<int> out;
  for (const eng::Ref<ItemReviveHeroDeath>& icon : listIcons)
    if (icon && icon->checked()) out.push_back(icon->heroIdx);
  return out;
}

}  // namespace game
