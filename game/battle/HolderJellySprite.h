#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <string>
#include <vector>

namespace game {

// The hero colours' sprites, by hero index, on the hero icon bar.
class HolderJellySprite : public eng::Component {
 public:
  struct PairIntSprite {
    int key = 0;
    std::string value;
  };
  std::vector<PairIntSprite> holder;

  static HolderJellySprite* Get(const eng::GameObject& go) { return go.GetComponent<HolderJellySprite>(); }
  // The sprite of the first pair with the key; empty when none has it.
  std::string GetSprite(int key) const {
    for (const PairIntSprite& p : holder)
      if (p.key == key) return p.value;
    return {};
  }
};

}  // namespace game
