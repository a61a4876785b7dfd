#include "game/session/HudLinks.h"

#include "game/battle/BattleDisplay.h"
#include "game/battle/UiHeroIcon.h"
#include "game/data/Msg.h"
#include "game/session/SessionLinks.h"

namespace game {

void HudLinks::ScoreToZero() {
  if (UiHeroIcon::ins) UiHeroIcon::ins->ScoreToZero();
}
void HudLinks::LimitBonusLook() {}
float HudLinks::BringInBonusBanner() { return 0; }
float HudLinks::CloseLimitDisplay() { return 0; }
void HudLinks::CloseBonusBanner() {}
void HudLinks::CloseLevelDisplay() { BattleDisplay::Close(); }
void HudLinks::SmallBattleToast() { SessionLinks::Toast(Msg::DISABLE_CONTROL_IN_BATTLE()); }

}  // namespace game
