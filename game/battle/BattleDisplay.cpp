/*
 * Brings the fight's display pieces in and out together; each is tested on its own, so a missing
 * one does not keep the others from being shown or closed.
 */
#include "game/battle/BattleDisplay.h"

#include "game/battle/UiHeroIcon.h"
#include "game/battle/UiMonsterAtkTimer.h"
#include "game/battle/UiMonsterGauge.h"

namespace game {

void BattleDisplay::Show() {
  if (UiHeroIcon::ins) UiHeroIcon::ins->BringIn();
  if (UiMonsterAtkTimer::ins) UiMonsterAtkTimer::ins->BringIn();
  if (UiMonsterGauge::ins) UiMonsterGauge::ins->Play();
}

void BattleDisplay::Close() {
  if (UiMonsterGauge::ins) UiMonsterGauge::ins->Stop();
  if (UiHeroIcon::ins) UiHeroIcon::ins->DissMiss();
  if (UiMonsterAtkTimer::ins) UiMonsterAtkTimer::ins->DissMiss();
}

}  // namespace game
