#pragma once

#include "engine/core/Routine.h"
#include "engine/ui/Signal.h"
#include "game/board/BlockInterface.h"

#include <string>
#include <vector>

namespace eng {
class Animation;
class SpriteRenderer;
}  // namespace eng

namespace game {

// The layered block: loses one level per board event that hits it, and frees its cell at 0.
class Block : public BlockInterface {
 public:
  eng::Signal<int> onLevelChanged;
  int pLevel = 1;
  std::vector<std::string> sprites;  // index level - 1
  eng::Ref<eng::SpriteRenderer> sr;
  int eventCountBorn = 0;
  eng::Ref<eng::Animation> anim;
  bool destroying = false;
  std::string crush_effect;

  int level() const { return pLevel; }
  void SetLevel(int v);

  void Initialize();
  void BlockCrush(bool force) override;
  bool CanBeCrushedByNearSlot() override { return true; }
  void Focus() override;

 protected:
  void Awake() override;

 private:
  void ShowLevel();
  eng::Routine DestroyRoutine();
};

// Decorations of a block shown only at its higher levels.
class BlockSub : public eng::Component {
 public:
  eng::Ref<Block> block;
  std::vector<eng::Ref<eng::GameObject>> goForLevel_3;
  std::vector<eng::Ref<eng::GameObject>> goForLevel_2;

  void OnLevelChanged(int level);

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace game
