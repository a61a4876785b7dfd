#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/ui/StaticEvent.h"

#include <utility>
#include <vector>

namespace game {

class BattleUnit;

// The damage bank: each hero's attack points, banked by power balls and spent by its hits.
class ScoreToDamage : public eng::Component {
 public:
  static eng::Ref<ScoreToDamage> ins;

  // Hero index -> points, in the order heroes first banked.
  std::vector<std::pair<int, int>> dicHeroScore;
  StaticEvent<int> onChangedPoint;

  static ScoreToDamage* Create();

  void ZeroScore();
  void ZeroScore(int heroIndex);
  // Points never fall below 0.
  void AddDamageA(int heroIndex, int amount);
  int GetScore(int heroIdx) const;
  // Heroes with points above 0, in bank order.
  std::vector<int> GetListAtkHero() const;

  // A hero loses its points when it dies.
  void Play();
  void Stop();
  void OnHeroDie(BattleUnit* unit);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  int* Find(int heroIndex);
};

}  // namespace game
