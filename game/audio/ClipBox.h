#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"
#include "engine/core/Random.h"

#include <string>
#include <vector>

namespace game {

// A named list of clips of which one, picked at random, plays at a time (a voice or effect
// with a few takes).
class ClipBox : public eng::ClonableComponent<ClipBox> {
 public:
  std::string boxName;
  std::vector<eng::AudioClipHandle> clips;

  // The clip to play; empty when the box has none.
  eng::AudioClipHandle Pick(eng::Random& random) const;
  // The box of that name on the object, or null.
  static ClipBox* Find(const eng::GameObject& go, const std::string& name);
};

}  // namespace game
