/*
 * Keeps a list of points per hero and tells listeners which hero's total changed. AddDamageA
 * creates a hero's entry on first use, and zeroing keeps the entry, so the order of the list stays
 * stable. Play ties the bank to the deaths of the heroes present at that time, so it has to follow
 * their creation; Stop undoes it.
 */
#include "game/battle/ScoreToDamage.h"

#include "game/battle/BattleUnit.h"
#include "game/battle/UnitManager.h"
#include "game/rules/SceneSingleton.h"

#include <algorithm>

namespace game {

eng::Ref<ScoreToDamage> ScoreToDamage::ins;

ScoreToDamage* ScoreToDamage::Create() { return CreateSceneSingleton(ins, "ScoreToDamage", false); }

void ScoreToDamage::Awake() {
  ins = this;
  onChangedPoint.Add(nullptr, [](int) {});
}

void ScoreToDamage::OnDestroy() { Stop(); }

// The pointer is good only until an entry is added, as growing the vector can move its contents.
int* ScoreToDamage::Find(int heroIndex) {
  for (auto& [hero, points] : dicHeroScore)
    if (hero == heroIndex) return &points;
  return nullptr;
}

void ScoreToDamage::ZeroScore() {
  for (auto& entry : dicHeroScore) entry.second = 0;
  // The totals are all zero before the first listener runs, and the loop walks a copy, so a
  // listener that banks points for a new hero cannot break the iteration.
  const auto heroes = dicHeroScore;
  for (const auto& entry : heroes) onChangedPoint.Invoke(entry.first);
}

void ScoreToDamage::ZeroScore(int heroIndex) {
  if (int* p = Find(heroIndex)) {
    *p = 0;
    onChangedPoint.Invoke(heroIndex);
  }
}

// A negative amount takes points away but stops at 0: 30 points and an amount of -50 leave 0.
// Listeners are told even when the total did not change.
void ScoreToDamage::AddDamageA(int heroIndex, int amount) {
  int* p = Find(heroIndex);
  if (!p) {
    dicHeroScore.emplace_back(heroIndex, 0);
    p = &dicHeroScore.back().second;
  }
  *p = std::max(0, *p + amount);
  onChangedPoint.Invoke(heroIndex);
}

int ScoreToDamage::GetScore(int heroIdx) const {
  for (const auto& [hero, points] : dicHeroScore)
    if (hero == heroIdx) return points;
  return 0;
}

std::vector<int> ScoreToDamage::GetListAtkHero() const {
  std::vector<int> out;
  for (const auto& [hero, points] : dicHeroScore)
    if (points > 0) out.push_back(hero);
  return out;
}

void ScoreToDamage::Play() {
  if (!UnitManager::ins) return;
  for (BattleUnit* u : UnitManager::ins->GetHeroAll()) u->onDie.Add(this, [this](BattleUnit* d) { OnHeroDie(d); });
}

void ScoreToDamage::Stop() {
  if (!UnitManager::ins) return;
  for (BattleUnit* u : UnitManager::ins->GetHeroAll()) u->onDie.Remove(this);
}

void ScoreToDamage::OnHeroDie(BattleUnit* unit) {
  if (unit) ZeroScore(unit->icharacterindex);
}

}  // namespace game
