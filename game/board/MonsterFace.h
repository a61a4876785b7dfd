#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <optional>
#include <string>

namespace eng {
class SpriteRenderer;
}

namespace game {

class BattleAssistant;

// The face of the monster the heroes fight, worn by stones and weeds: shown on the piece's
// face sprite and refreshed each time the next monster steps forward.
class MonsterFace {
 public:
  // The fighting monster's face sprite; none without a battle, a fighting monster or a face
  // for it.
  static std::optional<std::string> Fighting();
  // Puts the fighting monster's face on the sprite; without one the sprite keeps its look.
  static void Show(eng::SpriteRenderer* sprite);

  // Follows the battle's monster change, calling the wearer's OnMonsterChanged on each while
  // it lives; false, and nothing followed, without a battle.
  template <class Wearer>
  bool Follow(Wearer& wearer) {
    eng::Ref<Wearer> self = &wearer;
    return Follow(&wearer, [self] {
      if (self) self->OnMonsterChanged();
    });
  }
  void Unfollow(const void* owner);

 private:
  // The battle followed, so the owner leaves that one even once another battle is main.
  eng::Ref<BattleAssistant> battle_;

  bool Follow(const void* owner, std::function<void()> onChange);
};

}  // namespace game
