// The offers the session opens and auto play's skill use, as stand-ins until the offer
// popups and the board skills exist.
#include "game/app/MainManager.h"
#include "game/battle/BattleAssistant.h"
#include "game/battle/BattleUnit.h"
#include "game/battle/UnitManager.h"
#include "game/rules/GameSystem.h"
#include "game/session/SessionAssistant.h"

namespace game {

void BattleAssistant::BuySandglass(Kind kind, std::function<void()> onEnd) {
  (kind == Kind::Time ? timeOffers : turnOffers) += 1;
  if (standInAnswer == Result::Null) {
    heldEnd = std::move(onEnd);
    return;
  }
  if (standInAnswer == Result::TryAgain) {
    if (MainManager::ins) MainManager::ins->inMainAfter = Result::TryAgain;
    if (SessionAssistant::main) SessionAssistant::main->Quit();
    return;
  }
  if (standInAnswer == Result::Yes && GameSystem::ins && GameSystem::ins->UseSandglass().isSuccess() &&
      SessionAssistant::main) {
    if (kind == Kind::Turn) SessionAssistant::main->AddExtraTurn(5);
    if (kind == Kind::Time) SessionAssistant::main->AddExtraTime(60);
  }
  if (onEnd) onEnd();
}

void BattleAssistant::TryReviveHero(BattleUnit* unit, std::function<void()> onEnd) {
  if (unit && unit->isLive) {
    if (onEnd) onEnd();
    return;
  }
  ++reviveOffers;
  if (standInAnswer == Result::Yes && UnitManager::ins)
    for (BattleUnit* hero : UnitManager::ins->GetHeroAll())
      if (!hero->isLive) hero->In_Revive();
  if (onEnd) onEnd();
}

bool BattleAssistant::UseSkillByAuto(BattleUnit& unit) {
  if (!unit.IsSkillReady()) return false;
  ++skillsByAuto;
  return true;
}

}  // namespace game
