#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/player/CharData.h"

#include <map>
#include <utility>
#include <vector>

namespace eng {
class GameObject;
}

namespace game {

class BattleUnit;

// The one roster of battle units. It lives in the lobby for the whole run, so heroes built
// once serve every stage; it also holds the monsters of the stage shown or played.
class UnitManager : public eng::Component {
 public:
  static eng::Ref<UnitManager> ins;
  static constexpr const char* kTemplate = "Super/UnitManager";
  // Monsters face the heroes from the right.
  static constexpr float kBossYaw = -160;

  // Hero index -> unit, in hero order; the units are children of the roster.
  std::map<int, eng::Ref<BattleUnit>> dicHeroBattleUnit;
  std::vector<eng::Ref<BattleUnit>> enemyBattleUnits;
  int fightingCharIdx = 1;
  int fightingEnemyIdxA = -1;
  int lastLoadLevel = -1;
  std::map<int, int> dicBackupCostume;

  static UnitManager* Create();
  void InitA() { ResetLeader(); }
  void ResetLeader();

  // --- Party ---
  void CreateUnit();
  void CreateUnit(int heroId);
  BattleUnit* SetHeroA(const CharData& charData, bool force);
  // A new model of the hero with its unit set up; null when the model is missing.
  eng::GameObject* GetHero(const CharData& charData);
  bool IsLoadedHero(int heroIdx) const;
  BattleUnit* GetHero(int heroIndex) const;
  std::vector<BattleUnit*> GetHeroAll() const;

  // --- Monsters ---
  void SetBoss(int level);
  void SetBossOnStartPosition(int level);
  void ClearBoss();
  BattleUnit* GetFightingEnemy() const;
  BattleUnit* GetEnemyByIndexA(int i) const;
  std::vector<BattleUnit*> GetEnemyAll() const;
  // The fighting monster for a hero, the fighting hero for anyone else.
  BattleUnit* GetEnemy(const BattleUnit& unit) const;
  // A monster's attack period in seconds: its row's value, 5 when missing or not above 0.
  static float GetAtkTime(int monsterIndex);

  // --- Fighting pair and level flow ---
  BattleUnit* GetFightingHero() const;
  void ReadyToFight();
  void ResetAllBattleUnit();
  void CalcUnitAbility();
  void PauseSkillCoolTime();
  void UnPauseSkillCoolTime();
  void OnStartBattle();
  void HideAllUnitA();
  void KillHeros();
  void KillHeros(int heroIdx);
  void PlayAni_HeroVictory();

  // --- Queries ---
  bool IsEnemyAllDead() const;
  bool IsDeadEnemy(int enemyIndex) const;
  bool IsDeadHero(int heroIdx) const;
  int GetLiveEnemyCount() const;
  int GetCountLiveHero() const;
  int GetLiveHeroRnd() const;
  std::vector<int> GetLiveHeros() const;
  std::vector<int> GetDeadHeros() const;
  int GetHpEnemyAll() const;
  int GetMaxHpEnemyAll() const;
  float GetEnemyHP_Per() const;

  // --- Display copies and costumes ---
  eng::GameObject* GetManekinCurrent(int heroIdx);
  eng::GameObject* GetManekinOld(int heroIdx);
  void BackupCurrentCostume();
  std::vector<int> GetCostumeChangedHeros();
  void KillCostumeChangedHero();

 protected:
  void Awake() override;

 private:
  eng::GameObject* MakeManekin(CharData data);
  // A monster unit under the roster; a bare one when the model is missing.
  BattleUnit* BuildBoss(int monsterId);
};

}  // namespace game
