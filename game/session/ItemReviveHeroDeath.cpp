/*
 * Shows a dead hero's icon and check mark; a tap flips the choice and redraws it before UiRevive
 * is told, so checked() is already current by then.
 */
#include "game/session/ItemReviveHeroDeath.h"

#include "game/data/Const.h"
#include "game/session/UiRevive.h"

#include <string>

namespace game {

void ItemReviveHeroDeath::UpdateDisplay() {
  if (stFace) stFace->spriteName = std::string(Const::GetHeroDeadIconName(heroIdx));
  UpdateCheck();
}

void ItemReviveHeroDeath::UpdateCheck() {
  if (animCheck) animCheck->SetTrigger(checked() ? "Yes" : "No");
  if (goCheck) goCheck->SetActive(checked());
}

void ItemReviveHeroDeath::OnHit() {
  // The first tap turns Null into Yes.
  check = check == YesNo::Yes ? YesNo::No : YesNo::Yes;
  UpdateCheck();
  if (UiRevive::ins) UiRevive::ins->OnHitSomeOneIcon();
}

}  // namespace game
