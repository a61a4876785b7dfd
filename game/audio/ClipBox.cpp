/*
 * Picks one clip from a list and looks lists up by name among an object's components; when two
 * share a name, the first wins.
 */
#include "game/audio/ClipBox.h"

#include "engine/core/GameObject.h"

namespace game {

eng::AudioClipHandle ClipBox::Pick(eng::Random& random) const {
  if (clips.empty()) return {};
  return clips[static_cast<size_t>(random.Range(0, static_cast<int>(clips.size())))];
}

ClipBox* ClipBox::Find(const eng::GameObject& go, const std::string& name) {
  for (ClipBox* box : go.GetComponents<ClipBox>())
    if (box->boxName == name) return box;
  return nullptr;
}

}  // namespace game
