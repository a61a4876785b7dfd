/*
 * Forwards requests to whichever display parts currently exist. The functions returning float give
 * the caller a time to wait, and 0 for an absent part lets it go straight on.
 */
#include "game/session/HudLinks.h"

#include "game/battle/BattleDisplay.h"
#include "game/battle/UiHeroIcon.h"
#include "game/session/UiBanners.h"
#include "game/session/UiGameLimit.h"

namespace game {

void HudLinks::ScoreToZero() {
  if (UiHeroIcon::ins) UiHeroIcon::ins->ScoreToZero();
}
void HudLinks::LimitBonusLook() {
  if (UiGameLimit::ins) UiGameLimit::ins->BonusTime();
}
float HudLinks::BringInBonusBanner() {
  if (!UiBonusTime::ins) return 0;
  UiBonusTime::ins->BringIn();
  return UiBonusTime::ins->GetLengthBringIn();
}
float HudLinks::CloseLimitDisplay() {
  if (!UiGameLimit::ins) return 0;
  // Read before the closing starts, so the result cannot depend on what DissMiss changes.
  const float length = UiGameLimit::ins->GetLengthDissMiss();
  UiGameLimit::ins->DissMiss();
  return length;
}
void HudLinks::CloseBonusBanner() {
  if (UiBonusTime::ins) UiBonusTime::ins->DissMiss();
}
void HudLinks::CloseLevelDisplay() {
  // Stops the limit display without playing the closing that CloseLimitDisplay starts.
  if (UiGameLimit::ins) UiGameLimit::ins->Stop();
  if (UiGameMenu::ins) UiGameMenu::ins->DissMiss();
  BattleDisplay::Close();
}
void HudLinks::SmallBattleToast() {
  if (!UiSmallToast::ins) return;
  // Shown just long enough to be read: it goes as soon as its opening has played.
  UiSmallToast::ins->BringIn([] {
    // Looks ins up again because the toast may have gone by the time its opening ends.
    if (UiSmallToast::ins) UiSmallToast::ins->DissMiss();
  });
}

}  // namespace game
