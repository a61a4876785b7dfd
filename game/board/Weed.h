#pragma once

#include "engine/core/Routine.h"
#include "game/board/BlockInterface.h"
#include "game/board/MonsterFace.h"

#include <string>
#include <vector>

namespace eng {
class Animation;
class SpriteRenderer;
}  // namespace eng

namespace game {

// The spreading blocker: wears the fighting monster's face and grows into free neighbours
// when the player fails to clear one.
class Weed : public BlockInterface {
 public:
  static std::vector<eng::Ref<Weed>> all;
  // How many weeds the next growth step plants.
  static inline int seed = 0;
  // The session's swap count at the last weed hit.
  static inline int lastWeedCrush = 0;

  int eventCountBorn = 0;
  bool destroying = false;
  eng::Ref<eng::Animation> anim;
  // The face drawn on the weed; empty until a fighting monster has one.
  eng::Ref<eng::SpriteRenderer> sprBlock;
  std::string crush_effect;
  bool eventActive = false;

  void Initialize();
  void BlockCrush(bool force) override;
  bool CanBeCrushedByNearSlot() override { return true; }
  void Focus() override;
  void OnMonsterChanged();

  // One growth step: plants up to `seed` weeds on free cells next to live ones.
  static void GrowA();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  eng::Routine DestroyRoutine();
  MonsterFace face_;
};

}  // namespace game
