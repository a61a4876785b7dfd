/*
 * Builds and keeps the units of both sides of a battle and answers questions about them. Heroes
 * are stored by hero index and stay until killed or rebuilt; monsters are stored by their place in
 * the stage's list and replaced when another level loads. The fighting pair is just two numbers, a
 * hero index and a list position, resolved at each lookup, so either may name nobody and give
 * null. CreateUnit and SetBoss have to build the units before ReadyToFight can show the pair.
 */
#include "game/battle/UnitManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/battle/AnimationRelays.h"
#include "game/battle/BattleUnit.h"
#include "game/battle/Ground.h"
#include "game/data/ItemDic.h"
#include "game/data/ItemStage.h"
#include "game/data/ResourceManager.h"
#include "game/player/UserData.h"
#include "game/rules/SceneSingleton.h"

#include <algorithm>

namespace game {

eng::Ref<UnitManager> UnitManager::ins;

namespace {
// -1 stands for a level without a row. GetCostumeChangedHeros seeds unknown heroes with the same
// -1, so a hero with neither backup nor row does not count as changed.
int CostumeOf(int hero, int level) {
  const ItemHero* row = ItemDic::HeroLevels(hero).Find(level);
  return row ? row->icostume : -1;
}
}  // namespace

// Tries the existing roster, then the template, then a plain scene singleton. A template without
// the component gets one added, so its object is used either way.
UnitManager* UnitManager::Create() {
  if (ins) return ins.get();
  eng::World* world = eng::World::Current();
  if (world && world->resources().HasTemplate(kTemplate)) {
    if (eng::GameObject* go = world->resources().Instantiate(kTemplate)) {
      go->SetName("UnitManager");
      if (auto* um = go->GetComponent<UnitManager>()) ins = um;
      else ins = go->AddComponent<UnitManager>();
      return ins.get();
    }
  }
  return CreateSceneSingleton(ins, "UnitManager", false);
}

void UnitManager::Awake() { ins = this; }

// Falls back to hero 1 without player data. Nothing here checks that the leader is built, so
// GetFightingHero can still return null afterwards.
void UnitManager::ResetLeader() { fightingCharIdx = UserData::data ? UserData::data->leaderHero : 1; }

// --- Party ---

void UnitManager::CreateUnit() {
  if (!UserData::data) return;
  for (const auto& [hero, data] : UserData::data->dicEquipCharacters) SetHeroA(data, false);
}

void UnitManager::CreateUnit(int heroId) {
  if (!UserData::data) return;
  auto it = UserData::data->dicEquipCharacters.find(heroId);
  if (it != UserData::data->dicEquipCharacters.end()) SetHeroA(it->second, false);
}

// Without force, a hero that already has a unit only gets its ability recalculated; charData is
// not passed to it again. To get a new model, pass force or remove the hero with KillHeros first.
BattleUnit* UnitManager::SetHeroA(const CharData& charData, bool force) {
  const int hero = charData.icharacterindex;
  if (auto it = dicHeroBattleUnit.find(hero); it != dicHeroBattleUnit.end()) {
    if (!force && it->second) {
      it->second->CalcAbility();
      return it->second.get();
    }
    if (it->second) it->second->Kill();
    // The entry goes before the new model is requested, so if that fails the hero is simply absent
    // and no killed unit stays in the map.
    dicHeroBattleUnit.erase(it);
  }
  eng::GameObject* go = GetHero(charData);
  if (!go) return nullptr;
  go->transform().SetParent(&transform(), false);
  BattleUnit* unit = go->GetComponent<BattleUnit>();
  dicHeroBattleUnit[hero] = unit;
  return unit;
}

eng::GameObject* UnitManager::GetHero(const CharData& charData) {
  eng::GameObject* go = ResourceManager::GetHero(charData.icharacterindex, charData.level, &transform());
  if (!go) return nullptr;
  BattleUnit* unit = go->GetComponent<BattleUnit>();
  if (!unit) {
    // Only a unit added here is marked as Player; one that came with the model keeps its own type.
    // BuildBoss, by contrast, sets Enemy in both cases.
    unit = go->AddComponent<BattleUnit>();
    unit->unitType = UnitType::Player;
  }
  unit->Init(charData);
  unit->CalcAbility();
  return go;
}

bool UnitManager::IsLoadedHero(int heroIdx) const { return GetHero(heroIdx) != nullptr; }

// Null covers both an unknown hero and an entry whose reference has gone empty.
BattleUnit* UnitManager::GetHero(int heroIndex) const {
  auto it = dicHeroBattleUnit.find(heroIndex);
  return it == dicHeroBattleUnit.end() ? nullptr : it->second.get();
}

std::vector<BattleUnit*> UnitManager::GetHeroAll() const {
  std::vector<BattleUnit*> out;
  for (const auto& [hero, unit] : dicHeroBattleUnit)
    if (unit) out.push_back(unit.get());
  return out;
}

// --- Monsters ---

BattleUnit* UnitManager::BuildBoss(int monsterId) {
  // The table is asked first, so an id without a row never reaches GetEnemyModel. A missing row
  // and a missing model both end in the bare object below, which keeps the list position of this
  // monster filled.
  eng::GameObject* go = ItemDic::dicNormalMonster().Find(monsterId)
                            ? ResourceManager::GetEnemyModel(monsterId, &transform())
                            : nullptr;
  if (!go) {
    eng::LogError("UnitManager: no model for monster {}; it fights as a bare unit", monsterId);
    go = world().CreateObject("Monster_" + std::to_string(monsterId), &transform());
  }
  BattleUnit* unit = go->GetComponent<BattleUnit>();
  if (!unit) unit = go->AddComponent<BattleUnit>();
  unit->unitType = UnitType::Enemy;
  return unit;
}

// Asking for the loaded level again returns at once and leaves its monsters as they are, dead ones
// included. Call ClearBoss first to have them rebuilt.
void UnitManager::SetBoss(int level) {
  if (level == lastLoadLevel) return;
  ClearBoss();
  // Has to follow ClearBoss, which sets it to -1; in the other order the next call for the same
  // level would build everything again.
  lastLoadLevel = level;
  for (int id : ItemStage::GetBossList(level)) {
    BattleUnit* unit = BuildBoss(id);
    enemyBattleUnits.emplace_back(unit);
    unit->Init(id);
    unit->CalcAbility();
  }
  if (!enemyBattleUnits.empty()) fightingEnemyIdxA = 0;
}

// Placement and the reset of the fighting index run even when SetBoss returns early. With three
// monsters, the first stands at the start position and the other two wait at the out position.
void UnitManager::SetBossOnStartPosition(int level) {
  SetBoss(level);
  for (size_t i = 0; i < enemyBattleUnits.size(); ++i) {
    BattleUnit* unit = enemyBattleUnits[i].get();
    if (!unit) continue;
    if (Ground::ins)
      unit->transform().SetPosition(i == 0 ? Ground::ins->GetStartPosition(UnitType::Enemy)
                                           : Ground::ins->GetOutPosition(UnitType::Enemy));
    unit->transform().SetLocalEulerAngles({0, kBossYaw, 0});
  }
  // A stage without monsters keeps the index at -1: there is no one to fight.
  fightingEnemyIdxA = enemyBattleUnits.empty() ? -1 : 0;
}

// Forgetting the level along with the units lets SetBoss build the same level again.
void UnitManager::ClearBoss() {
  for (auto& unit : enemyBattleUnits)
    if (unit) unit->Kill();
  enemyBattleUnits.clear();
  fightingEnemyIdxA = -1;
  lastLoadLevel = -1;
}

// The range check also handles -1, the index that means nobody is fighting.
BattleUnit* UnitManager::GetEnemyByIndexA(int i) const {
  return i >= 0 && i < int(enemyBattleUnits.size()) ? enemyBattleUnits[size_t(i)].get() : nullptr;
}

BattleUnit* UnitManager::GetFightingEnemy() const { return GetEnemyByIndexA(fightingEnemyIdxA); }

std::vector<BattleUnit*> UnitManager::GetEnemyAll() const {
  std::vector<BattleUnit*> out;
  for (const auto& unit : enemyBattleUnits)
    if (unit) out.push_back(unit.get());
  return out;
}

BattleUnit* UnitManager::GetEnemy(const BattleUnit& unit) const {
  return unit.unitType == UnitType::Player ? GetFightingEnemy() : GetFightingHero();
}

float UnitManager::GetAtkTime(int monsterIndex) {
  const ItemNormalMonster* row = ItemDic::dicNormalMonster().Find(monsterIndex);
  return row && row->iatttime > 0 ? float(row->iatttime) : 5.0f;
}

// --- Fighting pair and level flow ---

BattleUnit* UnitManager::GetFightingHero() const { return GetHero(fightingCharIdx); }

// Shows one unit per side and hides the others. Heroes are matched by map key, monsters by list
// position; an index of -1 hides that whole side.
void UnitManager::ReadyToFight() {
  for (auto& [hero, unit] : dicHeroBattleUnit) {
    if (!unit) continue;
    if (hero == fightingCharIdx) unit->In_Show();
    else unit->In_Hide();
  }
  for (size_t i = 0; i < enemyBattleUnits.size(); ++i) {
    BattleUnit* unit = enemyBattleUnits[i].get();
    if (!unit) continue;
    if (int(i) == fightingEnemyIdxA) unit->In_Show();
    else unit->In_Hide();
  }
}

void UnitManager::ResetAllBattleUnit() {
  // GetHeroAll and GetEnemyAll return new lists without empty references, so these loops need no
  // null check and do not iterate the roster's own containers.
  for (BattleUnit* u : GetHeroAll()) u->ResetData();
  for (BattleUnit* u : GetEnemyAll()) u->ResetData();
}

void UnitManager::CalcUnitAbility() {
  for (BattleUnit* u : GetHeroAll()) u->CalcAbility();
  for (BattleUnit* u : GetEnemyAll()) u->CalcAbility();
}

void UnitManager::PauseSkillCoolTime() {
  for (BattleUnit* u : GetHeroAll()) u->PauseSkillCoolTime();
}

void UnitManager::UnPauseSkillCoolTime() {
  for (BattleUnit* u : GetHeroAll()) u->UnPauseSkillCoolTime();
}

void UnitManager::OnStartBattle() {
  for (BattleUnit* u : GetHeroAll()) u->onStartBattle.Invoke(u);
}

void UnitManager::HideAllUnitA() {
  for (BattleUnit* u : GetHeroAll()) u->In_Hide();
  for (BattleUnit* u : GetEnemyAll()) u->In_Hide();
}

void UnitManager::KillHeros() {
  for (BattleUnit* u : GetHeroAll()) u->Kill();
  dicHeroBattleUnit.clear();
  // With -1 GetFightingHero returns null until a new fighter is chosen, for example by
  // ResetLeader.
  fightingCharIdx = -1;
}

void UnitManager::KillHeros(int heroIdx) {
  auto it = dicHeroBattleUnit.find(heroIdx);
  if (it == dicHeroBattleUnit.end()) return;
  if (it->second) it->second->Kill();
  dicHeroBattleUnit.erase(it);
  if (fightingCharIdx == heroIdx) fightingCharIdx = -1;
}

void UnitManager::PlayAni_HeroVictory() {
  if (BattleUnit* u = GetFightingHero()) u->In_Victory();
}

// --- Queries ---

bool UnitManager::IsEnemyAllDead() const { return GetLiveEnemyCount() == 0; }

// One dead monster of this index is enough, even if another with the same index lives. An index
// not on the stage gives false.
bool UnitManager::IsDeadEnemy(int enemyIndex) const {
  for (BattleUnit* u : GetEnemyAll())
    if (u->icharacterindex == enemyIndex && !u->isLive) return true;
  return false;
}

// A hero that is not loaded counts as dead here, while GetDeadHeros lists only loaded ones.
bool UnitManager::IsDeadHero(int heroIdx) const {
  BattleUnit* u = GetHero(heroIdx);
  return !u || !u->isLive;
}

// Gives 0 for a stage without monsters too, so IsEnemyAllDead is true there.
int UnitManager::GetLiveEnemyCount() const {
  int n = 0;
  for (BattleUnit* u : GetEnemyAll()) n += u->isLive ? 1 : 0;
  return n;
}

int UnitManager::GetCountLiveHero() const { return int(GetLiveHeros().size()); }

// Returns a hero index, not a position, or -1 when nobody lives. The list follows the map's order,
// so the same draw over the same living heroes picks the same hero.
int UnitManager::GetLiveHeroRnd() const {
  const std::vector<int> live = GetLiveHeros();
  if (live.empty()) return -1;
  return live[size_t(world().gameplayRandom().Range(0, int(live.size())))];
}

std::vector<int> UnitManager::GetLiveHeros() const {
  std::vector<int> out;
  for (const auto& [hero, unit] : dicHeroBattleUnit)
    if (unit && unit->isLive) out.push_back(hero);
  return out;
}

std::vector<int> UnitManager::GetDeadHeros() const {
  std::vector<int> out;
  for (const auto& [hero, unit] : dicHeroBattleUnit)
    if (unit && !unit->isLive) out.push_back(hero);
  return out;
}

int UnitManager::GetHpEnemyAll() const {
  int sum = 0;
  for (BattleUnit* u : GetEnemyAll()) sum += u->hp();
  return sum;
}

int UnitManager::GetMaxHpEnemyAll() const {
  int sum = 0;
  for (BattleUnit* u : GetEnemyAll()) sum += u->maxHp();
  return sum;
}

// Compares the sums, not the average of single ratios: monsters at 30 of 100 and 150 of 300 give
// 180 / 400 = 0.45. The check on max avoids dividing by zero when there are no monsters.
float UnitManager::GetEnemyHP_Per() const {
  const int max = GetMaxHpEnemyAll();
  if (max <= 0) return 0;
  return std::clamp(float(GetHpEnemyAll()) / float(max), 0.0f, 1.0f);
}

// --- Display copies and costumes ---

eng::GameObject* UnitManager::MakeManekin(CharData data) {
  // The copy has no parent and is not entered in dicHeroBattleUnit, so the roster's queries and
  // kills do not touch it.
  eng::GameObject* go = ResourceManager::GetHero(data.icharacterindex, data.level, nullptr);
  if (!go) return nullptr;
  BattleUnit* unit = go->GetComponent<BattleUnit>();
  if (!unit) {
    unit = go->AddComponent<BattleUnit>();
    unit->unitType = UnitType::Player;
  }
  unit->UpdateEquip(data);
  unit->In_Manikin();
  go->AddComponent<ManekinIdle>();
  return go;
}

eng::GameObject* UnitManager::GetManekinCurrent(int heroIdx) {
  if (!UserData::data) return nullptr;
  auto it = UserData::data->dicEquipCharacters.find(heroIdx);
  return it == UserData::data->dicEquipCharacters.end() ? nullptr : MakeManekin(it->second);
}

eng::GameObject* UnitManager::GetManekinOld(int heroIdx) {
  if (!UserData::data) return nullptr;
  auto it = UserData::data->dicEquipCharacters.find(heroIdx);
  if (it == UserData::data->dicEquipCharacters.end()) return nullptr;
  CharData old = it->second;
  // Works on a copy, so the player's data keeps its level. Level 5 shows the look of level 4;
  // level 1 stays at 1.
  old.level = std::max(1, old.level - 1);
  return MakeManekin(old);
}

void UnitManager::BackupCurrentCostume() {
  if (!UserData::data) return;
  for (const auto& [hero, data] : UserData::data->dicEquipCharacters) dicBackupCostume[hero] = CostumeOf(hero, data.level);
}

// Compares against the last BackupCurrentCostume and does not renew it, so the answer stays the
// same until the next backup. A hero without a backup is stored as -1 and is reported as soon as
// its level has a row with another costume value.
std::vector<int> UnitManager::GetCostumeChangedHeros() {
  std::vector<int> out;
  if (!UserData::data) return out;
  for (const auto& [hero, data] : UserData::data->dicEquipCharacters) {
    auto it = dicBackupCostume.try_emplace(hero, -1).first;
    if (it->second != CostumeOf(hero, data.level)) out.push_back(hero);
  }
  return out;
}

void UnitManager::KillCostumeChangedHero() {
  // The loop runs over a separate list, so KillHeros may erase from the map. With the unit gone,
  // the next CreateUnit builds a new model instead of only recalculating the old one.
  for (int hero : GetCostumeChangedHeros()) KillHeros(hero);
}

}  // namespace game
