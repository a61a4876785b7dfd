#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

namespace game {

// Count of unit routines that move or animate; the battle waits for it to fall to 0.
struct BattleUnit {
  static int actionCount;
};

// The roster of hero and monster units. A placeholder until the battle is built: it keeps
// the fighting hero and counts the lobby's requests.
class UnitManager : public eng::Component {
 public:
  static eng::Ref<UnitManager> ins;

  int fightingCharIdx = -1;
  int fightingEnemyIdxA = -1;
  int lastLoadLevel = -1;
  int clearBossCount = 0;
  int costumeChecks = 0;
  int abilityCalcs = 0;

  static UnitManager* Create();
  void InitA();
  // Loads a level's monsters (their codes, in place order) into the roster.
  void SetBoss(int level);
  // The loaded monsters' codes.
  const std::vector<int>& GetEnemyAll() const { return enemies_; }
  void ClearBoss() {
    ++clearBossCount;
    fightingEnemyIdxA = -1;
    lastLoadLevel = -1;
    enemies_.clear();
  }
  void KillCostumeChangedHero() { ++costumeChecks; }
  void CalcUnitAbility() { ++abilityCalcs; }

  // --- Level start, as the board builder calls it ---
  void SetBossOnStartPosition(int level) { SetBoss(level); }
  void ResetAllBattleUnit() {}
  void PauseSkillCoolTime() {}
  void ReadyToFight() {}

 private:
  std::vector<int> enemies_;
};

}  // namespace game
