/*
 * Shows the enemies' combined HP. Play subscribes to the enemies and draws the gauge at once, each
 * hit redraws it, and Stop removes the handlers, also on disabling and destruction.
 */
#include "game/battle/UiMonsterGauge.h"

#include "game/battle/BattleUnit.h"
#include "game/battle/UnitManager.h"
#include "game/ui/UiGauge.h"

#include <string>

namespace game {

void UiMonsterGauge::Play() {
  if (!eventActive && UnitManager::ins) {
    eventActive = true;
    // Takes the enemies present now; ones added later trigger no redraw until Stop and Play run
    // again.
    for (BattleUnit* enemy : UnitManager::ins->GetEnemyAll()) {
      if (!enemy) continue;
      enemy->onDamaged.Add(this, [this] { Draw(true); });
      subscribed_.emplace_back(enemy);
    }
  }
  SetState(UiState::Opend);
  Draw(false);
}

void UiMonsterGauge::Stop() {
  for (auto& enemy : subscribed_)
    if (enemy) enemy->onDamaged.Remove(this);
  subscribed_.clear();
  eventActive = false;
  SetState(UiState::Closed);
}

void UiMonsterGauge::Draw(bool animate) {
  const UnitManager* units = UnitManager::ins.get();
  if (!units) return;
  // Read from the manager for all enemies, so the handlers need not know who was hit.
  const float fraction = units->GetEnemyHP_Per();
  if (uiGauge) {
    if (animate) uiGauge->PlayShadow(fraction, kShadowSeconds);
    else uiGauge->SetGauge(fraction);
  }
  if (lbHp) lbHp->text = std::to_string(units->GetHpEnemyAll()) + " / " + std::to_string(units->GetMaxHpEnemyAll());
}

void UiMonsterGauge::OnDisable() {
  Stop();
  UiBase::OnDisable();
}

void UiMonsterGauge::OnDestroy() {
  Stop();
  if (ins == this) ins.Reset();
}

}  // namespace game
